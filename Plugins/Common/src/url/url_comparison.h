// Comparing URLs component by component.
#pragma once

#include <cstddef>
#include <cstdint>

#include "url/url_error.h"

namespace veltr {

// What to compare.
inline constexpr uint32_t kUrlCompareScheme = 0x1;
inline constexpr uint32_t kUrlCompareHost = 0x2;
inline constexpr uint32_t kUrlComparePort = 0x4;
inline constexpr uint32_t kUrlCompareUser = 0x8;
inline constexpr uint32_t kUrlComparePassword = 0x10;
inline constexpr uint32_t kUrlComparePath = 0x20;
inline constexpr uint32_t kUrlCompareQuery = 0x80;

// Where case does not matter. It never does in hosts, nor in the paths of two "file:" URLs whose
// schemes are compared.
inline constexpr uint32_t kUrlIgnoreUserCase = 0x100;
inline constexpr uint32_t kUrlIgnorePasswordCase = 0x200;
inline constexpr uint32_t kUrlIgnorePathCase = 0x400;
inline constexpr uint32_t kUrlIgnoreQueryCase = 0x1000;
inline constexpr uint32_t kUrlIgnoreEscapeCase = 0x2000;

enum class UrlRelation : uint32_t {
  kDifferent = 0,
  kSame = 1,
  // Only the paths differ:
  kFirstFolderHoldsSecond = 3,
  kSecondFolderHoldsFirst = 5,
  kSameFolder = 7,

  kFailed = 0x80000,
};

UrlRelation CompareUrls(const char* a, const char* b, uint32_t flags, UrlError& error);

// Whether the texts agree to their ends, or as far as a `stop` that both have; 0 is no stop. Null
// equals an empty text, and one that starts with the stop.
bool CompareUrlPart(const char* a, size_t lengthA, const char* b, size_t lengthB, char stop,
                    bool ignoreCase);

}  // namespace veltr
