#pragma once

#include <exception>
#include <string>

#include "platform/mipns/error.h"

namespace standin::sdk {

using mipns::ErrorType;

// Users are shown a message up to its first full stop, so addresses and ids come after that.
[[noreturn]] void Throw(ErrorType type, const std::string& message);

// The exception being handled, as a mipns::Error of the SDK's own making.
std::exception_ptr CurrentError();

// Throws kInternal when this is the call that an SdkFault has chosen.
void CountCall();
// The same for calls on content, at no cost unless CountCall last saw a fault ahead.
void CountContentCall();

}  // namespace standin::sdk
