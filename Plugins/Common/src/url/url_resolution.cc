#include "url/url_resolution.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "strings/characters.h"
#include "strings/dual_edit.h"
#include "strings/string_utils.h"
#include "url/url_record.h"
#include "url/working_url.h"

namespace veltr {
namespace {

using StringUtils::EqualIgnoringCase;

void LowerEscapes(char* path) {
  for (; (path = std::strchr(path, '%')) != nullptr; ++path) {
    if (IsHexDigit(path[1]) && IsHexDigit(path[2])) {
      std::transform(path + 1, path + 3, path + 1, ToAsciiLower<char>);
    }
  }
}

void DropLeading(char* path, std::string_view piece) {
  std::string_view rest = path;
  while (rest.starts_with(piece)) rest.remove_prefix(piece.size());
  std::memmove(path, rest.data(), rest.size() + 1);
}

bool Deliver(const UrlRecord& record, char* buffer, size_t& size, UrlError& error) {
  const bool fits = ComposeUrl(record, buffer, size);
  size = ComposedUrlLength(record) + (fits ? 0 : 1);
  error = fits ? UrlError::kNone : UrlError::kBufferTooSmall;
  return fits;
}

bool HasOwnScheme(const UrlRecord& reference, const UrlRecord& base) {
  return reference.schemeId != UrlScheme::kNone &&
         !EqualIgnoringCase(reference.scheme, base.scheme);
}

// The result may point into `mergedPath`.
UrlRecord Resolved(const UrlRecord& base, const UrlRecord& reference, std::string& mergedPath) {
  if (HasAuthority(reference)) {
    UrlRecord target = reference;
    target.schemeId = base.schemeId;
    target.scheme = base.scheme;
    if (target.port == DefaultPort(reference.schemeId)) target.port = DefaultPort(base.schemeId);
    return target;
  }
  UrlRecord target = base;
  target.fragment = reference.fragment;
  if (!reference.path.empty() || !reference.query.empty()) target.query = reference.query;
  if (reference.path.starts_with('/')) {
    target.path = reference.path;
  } else if (!reference.path.empty()) {
    mergedPath = NormalizedPath(std::string(FolderOf(base.path)).append(reference.path));
    target.path = mergedPath;
  }
  return target;
}

}  // namespace

void NormalizeUrlPath(char* path, bool lowerEscapes) {
  if (!path) return;
  if (lowerEscapes) LowerEscapes(path);
  DropLeading(path, "./");
  if (const std::string_view text = path; text.ends_with("/.")) path[text.size() - 1] = 0;
  PathCollapseDots(path);
  if (std::strcmp(path, "/..") == 0) path[1] = 0;
  DropLeading(path, "../");
}

bool FixFileUrl(char* url, size_t length, UrlError& error) {
  constexpr std::string_view kPrefix = "file://";
  error = UrlError::kNone;
  if (!url) return true;
  const std::string_view text(url, length);
  if (!EqualIgnoringCase(text.substr(0, kPrefix.size()), kPrefix)) return true;
  const std::string_view drive = text.substr(kPrefix.size(), 2);
  if (drive.size() == 2 && IsAsciiLetter(drive[0]) && drive[1] == ':')
    url[kPrefix.size() + 1] = '|';
  std::replace(url, url + length, '\\', '/');
  return true;
}

bool NormalizeUrl(const char* url, char* buffer, size_t& size, UrlError& error) {
  UrlRecord record;
  error = ParseUrl(url, &record);
  if (error != UrlError::kNone) return false;
  const std::string path = NormalizedPath(record.path);
  record.path = path;
  return Deliver(record, buffer, size, error) && FixFileUrl(buffer, size, error);
}

bool ResolveUrl(const char* base, const char* reference, char* buffer, size_t& size,
                UrlError& error) {
  WorkingUrl from;
  WorkingUrl to;
  if (!from.Parse(base, error) || !to.Parse(reference, error)) return false;
  if (*base == 0 || HasOwnScheme(to.Record(), from.Record())) {
    return Deliver(to.Record(), buffer, size, error);
  }
  if (*reference == 0) return Deliver(from.Record(), buffer, size, error);
  std::string mergedPath;
  return Deliver(Resolved(from.Record(), to.Record(), mergedPath), buffer, size, error);
}

}  // namespace veltr
