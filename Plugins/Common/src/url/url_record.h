// Taking a URL apart, and putting it together again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "url/url_error.h"

namespace veltr {

enum class UrlScheme : int32_t {
  kOther = 0,
  kHttp = 1,
  kHttps = 2,
  kFtp = 3,
  kFile = 4,
  kNone = 5,  // A relative reference.
  kSmb = 6,
  kJavaScript = 7,
};

enum class UrlHostKind : int32_t { kName = 0, kIPv6Literal = 1 };

// The texts point into the URL that was parsed.
struct UrlRecord {
  UrlScheme schemeId = UrlScheme::kNone;
  std::string_view scheme;
  std::string_view user;
  std::string_view password;
  std::string_view host;  // Without the brackets of an IPv6 literal.
  int32_t port = 0;       // The scheme's default when none is written.
  std::string_view path;
  std::string_view query;     // With its "?".
  std::string_view fragment;  // With its "#".
  UrlHostKind hostKind = UrlHostKind::kName;
};

// A "file:" URL has no authority: a server's name stays in its path, behind two slashes.
UrlError ParseUrl(const char* url, UrlRecord* record);

// 0 for a scheme that has none.
int32_t DefaultPort(UrlScheme scheme);
// Always true for a scheme that has none.
bool IsDefaultPort(const UrlRecord& record);

// Whether there is anything to write between "//" and the path.
bool HasAuthority(const UrlRecord& record);

// With the scheme and the host in lower case, and without a default port.
std::string ComposedUrl(const UrlRecord& record);
size_t ComposedUrlLength(const UrlRecord& record);
// False, and an empty text, when the URL and its terminator do not fit.
bool ComposeUrl(const UrlRecord& record, char* buffer, size_t size);

}  // namespace veltr
