#include "url/working_url.h"

#include <cstring>

#include "strings/dual_string.h"
#include "url/url_resolution.h"

namespace veltr {

bool WorkingUrl::Parse(const char* url, UrlError& error) {
  // UTF-16 is refused unmeasured: a byte string may begin like it, and has no zero unit to end at.
  if (!url || IsMarked(url)) {
    error = UrlError::kBadParameter;
    return false;
  }
  text_ = url;
  FixFileUrl(text_.data(), text_.size(), error);
  error = ParseUrl(text_.c_str(), &record_);
  return error == UrlError::kNone;
}

std::string NormalizedPath(std::string_view path, bool lowerEscapes) {
  std::string normalized(path);
  NormalizeUrlPath(normalized.data(), lowerEscapes);
  normalized.resize(std::strlen(normalized.c_str()));
  return normalized;
}

}  // namespace veltr
