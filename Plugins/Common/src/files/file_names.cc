#include "files/file_names.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "host/heap.h"
#include "strings/characters.h"
#include "strings/dual_string.h"
#include "strings/string_utils.h"

namespace veltr {
namespace {

constexpr int kShortNameLength = 8;
constexpr int kShortExtensionLength = 3;
constexpr int kDriveLength = 2;

bool Refuse(std::span<char> out) {
  if (!out.empty()) out.front() = 0;
  return false;
}

// What follows the last `separator`, which becomes the end of `text`. Null when there is none.
char* CutAtLast(char* text, char separator) {
  char* found = std::strrchr(text, separator);
  if (!found) return nullptr;
  *found = 0;
  return found + 1;
}

const char* FirstGiven(const char* first, const char* second) {
  if (first) return first;
  return second ? second : "";
}

// `room` is how long the first name may be. A separator or a dot takes none of it, and gives the
// room of what follows.
bool HasShortNames(std::string_view path, char separator, int room) {
  for (const char c : path) {
    if (c == separator) {
      room = kShortNameLength;
    } else if (!IsFileNameChar(c)) {
      return false;
    } else if (c == '.') {
      room = kShortExtensionLength;
    } else if (room-- == 0) {
      return false;
    }
  }
  return true;
}

StringList Components(std::string_view path) {
  StringList components = StringUtils::Split(path, '\\');
  std::erase(components, "");
  return components;
}

bool IsAnchored(std::string_view path) { return !path.empty() && path.front() != '.'; }

}  // namespace

bool StorePath(std::string_view path, std::span<char> out) {
  if (path.size() >= out.size()) return Refuse(out);
  out[path.copy(out.data(), path.size())] = 0;
  return true;
}

FileNamePieces SplitFileName(char* path) {
  if (!path) return {};
  char* afterFolder = CutAtLast(path, '\\');
  char* name = afterFolder ? afterFolder : path;
  return {afterFolder ? path : nullptr, name, CutAtLast(name, '.')};
}

bool ComposeFileName(const char* templatePath, const char* folder, const char* name,
                     const char* extension, std::span<char> out) {
  const HeapPtr<char> copy = NewHeapString(DualStrView(templatePath));
  const FileNamePieces own = SplitFileName(copy.get());
  std::string path;
  if (folder || own.folder) path.append(FirstGiven(folder, own.folder)).append("\\");
  path.append(FirstGiven(name, own.name)).append(".").append(FirstGiven(extension, own.extension));
  return StorePath(path, out);
}

bool IsFileNameChar(char c) {
  constexpr std::string_view kPunctuation = ":\\.$%'-_@{}~`!#()&";
  const char lower = ToAsciiLower(c);
  return (lower >= 'a' && lower <= 'z') || IsAsciiDigit(c) ||
         kPunctuation.find(c) != std::string_view::npos;
}

bool IsShortPathSlash(std::string_view path) {
  return !path.starts_with('/') && HasShortNames(path, '/', kShortNameLength);
}

bool IsShortPathBackslash(std::string_view path) { return HasShortNames(path, '\\', kDriveLength); }

size_t FindBackslash(std::string_view path, size_t position, BackslashSearch search) {
  const auto behind = [](size_t found) { return found == std::string_view::npos ? 0 : found + 1; };
  switch (search) {
    case BackslashSearch::kLastBefore: return behind(path.substr(0, position).rfind('\\'));
    case BackslashSearch::kFirstFrom: return behind(path.find('\\', position));
    case BackslashSearch::kAt: return position < path.size() && path[position] == '\\' ? 1 : 0;
  }
  return 0;
}

bool RelativePathBetween(std::string_view fromFolder, std::string_view to, std::span<char> out) {
  if (!IsAnchored(fromFolder) || !IsAnchored(to) ||
      ToAsciiLower(fromFolder.front()) != ToAsciiLower(to.front())) {
    return Refuse(out);
  }
  const StringList origin = Components(fromFolder);
  const StringList target = Components(to);
  const auto [up, down] = std::mismatch(origin.begin(), origin.end(), target.begin(), target.end(),
                                        [](const std::string& a, const std::string& b) {
                                          return DualStrICmp(a.c_str(), b.c_str()) == 0;
                                        });
  if (up != origin.end() && down == target.end()) return Refuse(out);

  std::string way = up == origin.end() ? ".\\" : "";
  for (auto name = up; name != origin.end(); ++name) way += "..\\";
  for (auto name = down; name != target.end(); ++name) way += name == down ? *name : '\\' + *name;
  return StorePath(way, out);
}

bool ApplyRelativePath(std::string_view baseFolder, std::string_view relative,
                       std::span<char> out) {
  if (!relative.starts_with('.') || baseFolder.starts_with('.')) return Refuse(out);
  std::string path(baseFolder);
  if (path.ends_with('\\')) path.pop_back();
  for (const std::string& name : Components(relative)) {
    if (name == "..") {
      const size_t last = path.rfind('\\');
      if (last == std::string::npos) return Refuse(out);
      path.erase(last);
    } else if (name != ".") {
      path += '\\' + name;
    }
  }
  return StorePath(path, out);
}

}  // namespace veltr
