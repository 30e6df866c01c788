// The texts that the user sees, in the host's language. Main thread only.
//
// A key that the dictionary lacks gives an empty text. An id outside the table, or a null text,
// changes nothing.
#pragma once

#include <cstdint>

#include "host/handles.h"
#include "platform/morvane/types.h"
#include "resources/string_ids.h"

namespace veltr {

// These search the chosen resource module.
void GetLocalizedText(StringId id, QSText text);
void SetLocalizedTextIfAny(StringId id, QSText text);
void GetLocalizedTextByKey(const char* key, QSText text);

// Raises after a host error.
UniqueText LocalizedText(StringId id);
// Null for an id below 1, and after a host error.
UniqueText NewLocalizedText(StringId id);

// The customary size of a buffer for the functions below.
inline constexpr uint16_t kLocalizedStringSize = 258;

// The text in the interface encoding, cut to fit and terminated. Answers `buffer`, or null when
// the copy is empty.
char* CopyLocalizedString(StringId id, char* buffer, uint16_t size);
char* GetLocalizedCString(StringId id, char* buffer, uint16_t size);
char* CopyLocalizedStringByKey(const char* key, char* buffer, uint16_t size);

// These two search the current resource context.
void LookupLocalizedText(const char* key, QSText text);
char* LocalizedKeyToBuffer(const char* key, char* buffer, uint16_t size);

}  // namespace veltr
