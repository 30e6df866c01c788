// The information-protection SDK: what holds for every header of this folder.
//
// Texts are UTF-8. Failures are thrown as mipns::Error, or handed to an observer as one.
//
// An operation is synchronous unless its name ends in Async: it runs on the caller's thread, asks
// for no token and waits for no other thread. Objects may be used from any thread, but a stream or
// a content cipher from only one at a time.
#pragma once

#include "platform/os/export.h"

#ifdef MIPNS_BUILDING
#define MIPNS_API OS_EXPORT
#else
#define MIPNS_API OS_IMPORT
#endif
