#pragma once

#include <cstdint>

namespace veltr {

using AssertHook = void (*)(const char* file, int32_t line);

// Null removes the hook.
void SetAssertHook(AssertHook hook);

// Calls the hook. Without one it tells the debugger and breaks into it, which ends a process that
// has none.
void AssertFailed(const char* expression, const char* file, uint16_t line);

}  // namespace veltr
