#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

// A fresh, empty folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The whole file; empty when there is none.
std::string Slurp(const std::filesystem::path& file);
void Spit(const std::filesystem::path& file, std::string_view content);

}  // namespace test
