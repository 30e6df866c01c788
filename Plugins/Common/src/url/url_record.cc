#include "url/url_record.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "strings/characters.h"
#include "strings/string_utils.h"

namespace veltr {
namespace {

using StringUtils::EqualIgnoringCase;
using StringUtils::kNoPosition;
using StringUtils::TakePrefix;

struct KnownScheme {
  std::string_view name;
  UrlScheme id;
  int32_t defaultPort;
};

constexpr KnownScheme kKnownSchemes[] = {
    {"http", UrlScheme::kHttp, 80}, {"https", UrlScheme::kHttps, 443},
    {"ftp", UrlScheme::kFtp, 21},   {"file", UrlScheme::kFile, 0},
    {"smb", UrlScheme::kSmb, 0},    {"javascript", UrlScheme::kJavaScript, 0},
};

struct Brackets {
  std::string_view opening;
  std::string_view closing;
};

constexpr Brackets kIPv6Brackets[] = {{"[", "]"}, {"%5b", "%5d"}};

// Cuts off, and answers, what comes before `position`: all of the text for kNoPosition.
std::string_view TakeUpTo(std::string_view& text, size_t position) {
  const std::string_view head = text.substr(0, position);
  text.remove_prefix(head.size());
  return head;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  StringUtils::ToLower(lowered);
  return lowered;
}

bool IsSchemeCharacter(char c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '+' || c == '-' || c == '.';
}

void TakeScheme(std::string_view& text, UrlRecord& record) {
  const size_t colon = text.find(':');
  if (colon == 0 || colon == kNoPosition) return;
  const std::string_view name = text.substr(0, colon);
  if (!std::all_of(name.begin(), name.end(), IsSchemeCharacter)) return;
  text.remove_prefix(colon + 1);
  record.scheme = name;
  record.schemeId = UrlScheme::kOther;
  for (const KnownScheme& known : kKnownSchemes) {
    if (EqualIgnoringCase(name, known.name)) record.schemeId = known.id;
  }
}

// The path within what follows "file:".
std::string_view FilePath(std::string_view text) {
  if (text.starts_with("/////") && !text.starts_with("//////")) TakePrefix(text, "///");
  std::string_view rest = text;
  if (!TakePrefix(rest, "//")) return text;
  const std::string_view first = TakeUpTo(rest, rest.find('/'));
  if (rest.empty()) return first;
  if (first.empty() || EqualIgnoringCase(first, "localhost")) return rest;
  const bool isDrive = first.ends_with('|');
  return isDrive ? text.substr(1) : text;
}

bool TakeHost(std::string_view& text, UrlRecord& record) {
  const std::string lowered = Lowered(text);
  for (const auto& [opening, closing] : kIPv6Brackets) {
    if (!lowered.starts_with(opening)) continue;
    const size_t end = lowered.find(closing);
    if (end == kNoPosition) return false;
    record.host = TakeUpTo(text, end + closing.size()).substr(opening.size(), end - opening.size());
    record.hostKind = UrlHostKind::kIPv6Literal;
    return true;
  }
  record.host = TakeUpTo(text, text.find(':'));
  return true;
}

bool ParsePort(std::string_view digits, UrlRecord& record) {
  record.port = DefaultPort(record.schemeId);
  if (digits.empty()) return true;
  uint16_t port = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  record.port = port;
  return error == std::errc() && end == digits.data() + digits.size();
}

bool ParseAuthority(std::string_view text, UrlRecord& record) {
  // The last "@", so that nothing in a password can pass for the host.
  if (const size_t at = text.rfind('@'); at != kNoPosition) {
    std::string_view login = TakeUpTo(text, at);
    TakePrefix(text, "@");
    record.user = TakeUpTo(login, login.find(':'));
    TakePrefix(login, ":");
    record.password = login;
  }
  if (!TakeHost(text, record)) return false;
  if (record.host.empty() && record.schemeId != UrlScheme::kNone) return false;
  return (text.empty() || TakePrefix(text, ":")) && ParsePort(text, record);
}

// `text` lies between the scheme and the query.
bool ParseAuthorityAndPath(std::string_view text, UrlRecord& record) {
  if (record.schemeId == UrlScheme::kFile) {
    text = FilePath(text);
    if (text.empty()) return false;
  } else if (TakePrefix(text, "//")) {
    if (!ParseAuthority(TakeUpTo(text, text.find('/')), record)) return false;
  } else if (record.schemeId != UrlScheme::kOther && record.schemeId != UrlScheme::kJavaScript) {
    record.schemeId = UrlScheme::kNone;  // "http:page" is read as "page".
    record.scheme = {};
  }
  record.path = text;
  return text.find_first_of("<>") == kNoPosition;
}

// Not IsDefaultPort, which would drop the port of every scheme that has no default.
bool NeedsPort(const UrlRecord& record) { return record.port != DefaultPort(record.schemeId); }

std::string ComposedAuthority(const UrlRecord& record) {
  std::string text(record.user);
  if (!record.password.empty()) text.append(":").append(record.password);
  if (!text.empty()) text += '@';
  const std::string host = Lowered(record.host);
  text += record.hostKind == UrlHostKind::kIPv6Literal ? '[' + host + ']' : host;
  if (NeedsPort(record)) text.append(":").append(std::to_string(record.port));
  return text;
}

}  // namespace

UrlError ParseUrl(const char* url, UrlRecord* record) {
  if (!url || !record) return UrlError::kBadParameter;
  *record = {};
  std::string_view rest = url;
  std::string_view location = TakeUpTo(rest, rest.find_first_of("?#"));
  record->query = TakeUpTo(rest, rest.find('#'));
  record->fragment = rest;
  TakeScheme(location, *record);
  return ParseAuthorityAndPath(location, *record) ? UrlError::kNone : UrlError::kMalformed;
}

int32_t DefaultPort(UrlScheme scheme) {
  for (const KnownScheme& known : kKnownSchemes) {
    if (known.id == scheme) return known.defaultPort;
  }
  return 0;
}

bool IsDefaultPort(const UrlRecord& record) {
  return DefaultPort(record.schemeId) == 0 || !NeedsPort(record);
}

bool HasAuthority(const UrlRecord& record) {
  return !record.user.empty() || !record.password.empty() || !record.host.empty() ||
         NeedsPort(record);
}

std::string ComposedUrl(const UrlRecord& record) {
  std::string url = Lowered(record.scheme);
  if (!url.empty()) url += ':';
  if (HasAuthority(record)) {
    url.append("//").append(ComposedAuthority(record));
    if (!record.path.starts_with('/')) url += '/';
  } else if (record.schemeId == UrlScheme::kFile) {
    url += "//";
  }
  return url.append(record.path).append(record.query).append(record.fragment);
}

size_t ComposedUrlLength(const UrlRecord& record) { return ComposedUrl(record).size(); }

bool ComposeUrl(const UrlRecord& record, char* buffer, size_t size) {
  if (!buffer || size == 0) return false;
  std::string url = ComposedUrl(record);
  const bool fits = url.size() < size;
  if (!fits) url.clear();
  std::memcpy(buffer, url.c_str(), url.size() + 1);
  return fits;
}

}  // namespace veltr
