/*
 * Gives file tests an empty temporary folder and the helpers to name, create and describe items in
 * it. Names are UTF-8 and relative to that folder; Write creates the file and then answers with
 * its host path, while At only names an item.
 */
#pragma once

#include <filesystem>
#include <string>

#include "files/host_path.h"
#include "standins/host/files/file_systems.h"
#include "tests/support/host_test.h"

namespace veltr {

class FilesTest : public test::HostTest {
 protected:
  // The item of that name, in UTF-8, in a folder that starts empty.
  std::filesystem::path Native(const std::string& name) const {
    // As char8_t the bytes are taken for UTF-8; plain char would be read in the system's code
    // page.
    const std::u8string utf8(name.begin(), name.end());
    return name.empty() ? disk.Path() : (disk / utf8).make_preferred();
  }

  CHostPath At(const std::string& name, QSFileSystem fileSystem = nullptr) const {
    CHostPath path;
    path.Assign(UniquePath(FileSystems().Lend(FileSystemOrDefault(fileSystem), Native(name))),
                fileSystem);
    return path;
  }

  CHostPath Write(const std::string& name, std::string_view content = "") const {
    // Makes the folders on the way, so "b/c/d" can be written at once.
    std::filesystem::create_directories(Native(name).parent_path());
    test::Spit(Native(name), content);
    return At(name);
  }

  static std::string TextOf(const CHostPath& path, PathText kind) {
    return TextToUtf8(path.Text(kind).get());
  }

  static standin::FileSystems& FileSystems() { return standin::FileSystems::Get(); }

  test::TempFolder disk;
};

}  // namespace veltr
