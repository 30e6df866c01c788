/*
 * Builds the paths of the storage folders from the system's application data folders, and passes
 * them to the host for clearing.
 */
#include "base/storage.h"

#include <utf8.h>

#include "host/tables.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "platform/os/folders.h"

namespace veltr {

std::string Utf16ToUtf8(std::u16string_view text) { return utf8::utf16to8(text); }

std::string GetLocalStoragePath(std::u16string_view suffix) {
  std::string path = Utf16ToUtf8(os::LocalAppDataFolder());
  // Either side may bring a backslash to the seam; both are dropped because AppendPathComponent
  // adds one. "C:\A\" and "\B" give "C:\A\B".
  if (path.ends_with('\\')) path.pop_back();
  if (suffix.starts_with(u'\\')) suffix.remove_prefix(1);
  AppendPathComponent(path, Utf16ToUtf8(suffix));
  return path;
}

std::string GetLowIntegrityStoragePath(std::u16string_view suffix) {
  // Nothing is put between folder and suffix here; the default suffix brings its own backslash.
  return Utf16ToUtf8(os::LocalAppDataLowFolder().append(suffix));
}

void AppendPathComponent(std::string& path, std::string_view name) {
  path.append("\\").append(name);
}

void ClearLocalStorageFolders() {
  const auto cleanUp = gMorvViewUserInterfaceHFT->CleanUpStorageFolder;
  cleanUp(GetLocalStoragePath().c_str());
  if (IsSandboxed()) cleanUp(GetLowIntegrityStoragePath().c_str());
}

}  // namespace veltr
