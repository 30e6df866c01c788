// The contents of plain Windows controls, and the messages that keep them alive.
#pragma once

#include <cstdint>

#include "platform/morvane/types.h"
#include "resources/string_ids.h"

namespace veltr {

inline constexpr auto kEndOfStringIds = static_cast<StringId>(-1);

// These add the localized strings of `ids`, up to kEndOfStringIds. An item's data is its position
// in `ids`, as is `selected`, which selects nothing when there is no such position.
void FillComboBox(HostWindow comboBox, const StringId* ids, int32_t selected);
void FillListBox(HostWindow listBox, const StringId* ids, int32_t selected);

// Every CR becomes CR LF.
void SetWindowTextCrLf(HostWindow window, const char* text);

// A null value removes the property.
void SetWindowProperty(HostWindow window, const char* name, void* value);

// Handles every waiting message. A `dialog`, which may be null, gets its keyboard interface. Both
// stop at a quit, and leave it in the queue for the host's loop.
void PumpMessages(HostWindow dialog);
void PumpMessagesFor(uint32_t milliseconds);

}  // namespace veltr
