// What resolving and comparing share. Private to this folder.
#pragma once

#include <string>
#include <string_view>

#include "url/url_record.h"

namespace veltr {

// A copy of a URL that has been through FixFileUrl, with the record that points into it.
class WorkingUrl {
 public:
  WorkingUrl() = default;
  WorkingUrl(const WorkingUrl&) = delete;
  WorkingUrl& operator=(const WorkingUrl&) = delete;

  bool Parse(const char* url, UrlError& error);

  const UrlRecord& Record() const { return record_; }

 private:
  std::string text_;
  UrlRecord record_;
};

std::string NormalizedPath(std::string_view path, bool lowerEscapes = false);

// Up to and including the last slash; empty when there is none.
inline std::string_view FolderOf(std::string_view path) {
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace veltr
