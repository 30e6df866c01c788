#include "files/c_files.h"

#include <array>
#include <cstdarg>
#include <cstring>
#include <optional>

#include "platform/os/narrow_paths.h"
#include "strings/bounded_format.h"
#include "strings/characters.h"
#include "strings/dual_string.h"

namespace veltr {
namespace {

constexpr size_t kPrintBufferSize = 2050;

std::optional<char> NextCharacter(std::FILE* stream) {
  constexpr int kEndByte = 0xFF;
  const int c = std::fgetc(stream);
  return c == EOF || c == kEndByte ? std::nullopt : std::optional(static_cast<char>(c));
}

class MarkerMatch {
 public:
  explicit MarkerMatch(std::string_view marker) : marker_(marker) {}

  bool IsComplete() const { return matched_ == marker_.size(); }
  // How many of the latest characters belong to the match.
  size_t Span() const { return span_; }

  void Take(char c) {
    if (c != marker_[matched_] && !IsCSpace(c)) matched_ = span_ = 0;
    if (c == marker_[matched_]) ++matched_;
    if (matched_ > 0) ++span_;
  }

 private:
  std::string_view marker_;
  size_t matched_ = 0;
  size_t span_ = 0;
};

}  // namespace

bool IsUsablePath(const char* path) { return path && std::strlen(path) < os::kMaxPath; }

UniqueCFile OpenFileC(const char* path, const char* mode) {
  if (!IsUsablePath(path) || !mode) return nullptr;
  return UniqueCFile(std::fopen(os::RuntimePath(path).c_str(), mode));
}

bool FilePrintf(std::FILE* stream, const char* format, ...) {
  std::array<char, kPrintBufferSize> text{};
  va_list values;
  va_start(values, format);
  const int32_t length = BoundedVFormat(text.data(), text.size(), format, values);
  va_end(values);
  return stream && length >= 0 && std::fputs(text.data(), stream) >= 0;
}

bool ReadDelimited(std::FILE* stream, std::string_view start, std::string_view end,
                   std::span<char> out) {
  if (out.empty()) return false;
  out.front() = 0;
  if (start.starts_with(kUtf16Mark) || end.starts_with(kUtf16Mark)) return false;

  for (MarkerMatch opening(start); !opening.IsComplete();) {
    const std::optional<char> c = NextCharacter(stream);
    if (!c) return false;
    opening.Take(*c);
  }

  MarkerMatch closing(end);
  size_t length = 0;
  while (!closing.IsComplete() && length + 1 < out.size()) {
    const std::optional<char> c = NextCharacter(stream);
    if (!c) {
      out.front() = 0;
      return false;
    }
    out[length++] = *c;
    closing.Take(*c);
  }
  out[length - closing.Span()] = 0;
  return true;
}

}  // namespace veltr
