// What the plug-in reports to the host's event record. None of these raises.
#pragma once

#include "platform/mipns/error.h"

namespace veltr {

// In the section "VELTR".
void RecordEvent(const char* name, const char* value = "True");

// File events are compact JSON objects.
void RecordFileEvent(const char* json);
void RecordFileEvent(const mipns::Error& error);

}  // namespace veltr
