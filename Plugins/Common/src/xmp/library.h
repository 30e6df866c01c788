// The way into the XMP library, and the guards on the way back out of it. Main thread only.
#pragma once

#include <cstdint>
#include <exception>

#include "platform/xmp/quarn_xmp.h"

namespace veltr {

struct XMP_Error : std::exception {
  XMP_Error(int32_t errorId, const char* text) : id(errorId), message(text) {}
  const char* what() const noexcept override { return message; }

  int32_t id;
  const char* message;  // A literal, or the library's.
  uint8_t notified = 0;
};

// Loads the library on first use from the plug-in's own folder, and never from the search path,
// where anyone might have left a file of that name. Throws XMP_Error when it is not there.
const XMPEntries& XMPLibrary();
// No object of the library may be left.
void UnloadXMPLibrary();

// Calls an entry with a fresh result record for its last argument. Throws the error it reports.
template <typename Entry, typename... Arguments>
XMPCallResult CallXMP(Entry entry, Arguments... arguments) {
  XMPCallResult result{};
  entry(arguments..., &result);
  if (result.message) throw XMP_Error(result.int32Result, result.message);
  return result;
}

// For callbacks, which must let no exception into the library: what `body` answers, or `failure`.
template <typename Result, typename Body>
Result GuardXMPCallback(Result failure, Body body) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

// The two forms of a client's own callback. One that throws answers -1, or false.
int32_t CallClientProc(int32_t (*proc)(void*), void* argument) noexcept;
bool CallClientProc(int32_t (*proc)(void*, uint8_t, uint32_t, uint64_t), void* argument,
                    uint8_t kind, uint32_t code, uint64_t detail) noexcept;

}  // namespace veltr
