#include "platform/os/private_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

namespace os {
namespace {

struct Closer {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using UniqueStream = std::unique_ptr<std::FILE, Closer>;

struct Unlinker {
  void operator()(const char* name) const { unlink(name); }
};

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), what + " " + file.string());
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  const UniqueStream stream(std::fopen(file.c_str(), "rbe"));
  if (!stream && errno == ENOENT) return std::nullopt;
  if (!stream) Fail("cannot open", file);

  std::string content;
  std::array<char, BUFSIZ> block;
  for (size_t count = block.size(); count == block.size();) {
    count = std::fread(block.data(), 1, block.size(), stream.get());
    content.append(block.data(), count);
  }
  if (std::ferror(stream.get())) Fail("cannot read", file);
  return content;
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view content,
                      IfPresent ifPresent) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());

  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);  // mode 0600
  if (descriptor < 0) Fail("cannot create", file);
  const std::unique_ptr<const char, Unlinker> cleanUp(draft.c_str());

  const bool written = write(descriptor, content.data(), content.size()) == std::ssize(content) &&
                       fsync(descriptor) == 0;
  if (close(descriptor) != 0 || !written) Fail("cannot write", file);

  const bool placed = ifPresent == IfPresent::kReplace
                          ? std::rename(draft.c_str(), file.c_str()) == 0
                          : link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST;
  if (!placed) Fail("cannot write", file);
}

void AppendToPrivateFile(const std::filesystem::path& file, std::string_view content) {
  constexpr mode_t kUserOnly = 0600;
  const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kUserOnly);
  if (descriptor < 0) Fail("cannot open", file);
  const bool written = write(descriptor, content.data(), content.size()) == std::ssize(content);
  if (close(descriptor) != 0 || !written) Fail("cannot write", file);
}

std::string_view TextLineEnd() { return "\n"; }

}  // namespace os
