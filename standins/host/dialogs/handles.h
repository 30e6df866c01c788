// What the dialog manager's entries have in common.
#pragma once

#include <string>

#include "standins/host/gate.h"

namespace standin {

template <typename Record>
Record& Require(Record* handle) {
  if (!handle) throw HostError(kHostErrBadParameter);
  return *handle;
}

inline uint32_t LengthOf(const std::u16string& text) { return static_cast<uint32_t>(text.size()); }

inline void CopyOut(const std::u16string& text, char16_t* buffer, uint32_t capacity) {
  if (capacity > 0) buffer[text.copy(buffer, capacity - 1)] = 0;
}

}  // namespace standin
