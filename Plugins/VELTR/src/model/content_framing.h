// What is protected is always the content preceded by its length: four bytes, most significant
// first. Nothing here copies the content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/content_buffer.h"

namespace veltr {

inline constexpr size_t kContentLengthSize = 4;
// Readers take the length as a signed number, so longer content cannot be framed.
inline constexpr size_t kMaxContentLength = INT32_MAX;

// Puts `length` in front of the content or, without `prepend`, over its first four bytes. False,
// and nothing changes, when it exceeds kMaxContentLength.
[[nodiscard]] bool PrependContentLength(ContentBuffer& buffer, size_t length, bool prepend = true);

// The bytes to encrypt: the input as it is or, with `frameItHere`, framed. The input's content
// stays as it was, and the view lasts until that changes. Nothing when it cannot be framed.
std::optional<std::string_view> PrepareEncryptInputBuffer(bool frameItHere, ContentBuffer& input);

// The length that the first four bytes announce; nothing when they are missing or it is too large.
std::optional<size_t> ReadContentLength(std::string_view framed);

// Takes the length off. False when it is not that of the content that follows.
[[nodiscard]] bool StripContentLength(ContentBuffer& framed);

}  // namespace veltr
