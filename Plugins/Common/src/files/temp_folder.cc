#include "files/temp_folder.h"

#include <string>
#include <string_view>

#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"

namespace veltr {
namespace {

// Windows drops the dots and blanks at the end of a name, and reads a colon as a drive or a stream.
// It would also end the name at a zero.
bool StaysInItsFolder(std::string_view name) {
  using namespace std::string_view_literals;
  return name.find_first_of("\\:\0"sv) == std::string_view::npos &&
         name.find_first_not_of(". ") != std::string_view::npos;
}

// In the temporary folder; no path after a host error.
CHostPath UnusedTemporaryName(QSFileSystem fileSystem) {
  const auto name = [&] { return gMorvSupportHFT->paths.MakeTemporary(fileSystem, nullptr); };
  CHostPath unused;
  unused.Assign(UniquePath(TryHostOr(nullptr, name)), fileSystem);
  return unused;
}

}  // namespace

CHostPath MakeTempFolderPath(QSText name) {
  QSFileSystem fileSystem = FileSystemOrDefault(gMorvSupportHFT->fileSystems.GetTemporary());
  std::string leaf = TextToUtf8(name);
  leaf.erase(0, leaf.rfind('/') + 1);
  if (!StaysInItsFolder(leaf)) return CHostPath(fileSystem);

  CHostPath unused = UnusedTemporaryName(fileSystem);
  if (!unused.Path()) return unused;
  unused.Remove();
  const UniqueText unusedName = unused.Text(PathText::kName);
  if (!unusedName) return CHostPath(fileSystem);
  CHostPath folder = unused.ParentFolder();
  folder.SetChildNameText(unusedName.get(), ".dir");

  // The folder is made last, so that no failure leaves it behind.
  CHostPath file = folder;
  file.SetChildNameTextNoExt(TextFromUtf8(leaf).get());
  if (!file.Path() || !folder.HostFolderAction(/*withParents=*/true)) return CHostPath(fileSystem);
  return file;
}

void RemoveTempFileAndFolder(const CHostPath& file) {
  file.Remove();
  const CHostPath folder = file.ParentFolder();
  if (folder.Path()) gMorvSupportHFT->items.RemoveFolder(folder.FileSystem(), folder.Path());
}

}  // namespace veltr
