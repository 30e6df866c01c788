#include "dialogs/resource_streams.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/os/module.h"

namespace veltr {
namespace {

using Resource = std::optional<std::string_view>;

Resource FindNamed(const std::string& name) {
  const bool isPng = name.find(".png") != std::string::npos;
  return os::FindModuleResource(gPluginModule, isPng ? "PNGI" : "RCDATA", name);
}

// Empty for none.
std::string_view BytesOf(uint16_t id) { return FindNamed(std::to_string(id)).value_or(""); }

HeapPtr<char> CopyOf(std::string_view bytes, uint32_t& size) {
  const auto length = static_cast<uint32_t>(bytes.size());
  HeapPtr<char> copy(length ? static_cast<char*>(MemDupOnHeap(bytes.data(), length)) : nullptr);
  size = copy ? length : 0;
  return copy;
}

bool NamesNormalState(std::string_view name) {
  const size_t dot = name.find('.');
  return dot != std::string_view::npos && name.substr(0, dot).ends_with('N');
}

class ResourceReader {
 public:
  explicit ResourceReader(std::string name) : name_(std::move(name)) {}

  size_t Read(char* buffer, size_t size) {
    if (!stream_) {
      uint32_t length = 0;
      copy_ = LoadResourceCopy(name_.c_str(), length);
      if (!copy_) return 0;
      stream_.reset(gMorvSupportHFT->streams.OpenMemory(copy_.get(), length));
    }
    return gMorvSupportHFT->streams.Read(buffer, 1, size, stream_.get());
  }

 private:
  std::string name_;
  HeapPtr<char> copy_;
  UniqueStream stream_;  // Over the copy.
};

}  // namespace

HeapPtr<char> LoadResourceCopy(const char* name, uint32_t& size) {
  return CopyOf(name ? FindNamed(name).value_or("") : "", size);
}

HeapPtr<char> LoadResourceCopyById(uint16_t id, uint32_t& size) {
  return CopyOf(BytesOf(id), size);
}

bool ResourceSizeById(uint16_t id, uint16_t& size) {
  const size_t length = BytesOf(id).size();
  size = length <= std::numeric_limits<uint16_t>::max() ? static_cast<uint16_t>(length) : 0;
  return size != 0;
}

UniqueStream OpenResourceStream(const char* name) {
  if (!name || !(NamesNormalState(name) || FindNamed(name))) return nullptr;
  return OpenProcedureStream(std::make_unique<ResourceReader>(name));
}

// Over the module's own bytes: a memory stream frees nothing, so a copy would never be freed.
UniqueStream MemoryStreamFromResourceId(uint16_t id) {
  const std::string_view bytes = BytesOf(id);
  if (bytes.empty()) return nullptr;
  return UniqueStream(TryHostOr(nullptr, [bytes] {
    return gMorvSupportHFT->streams.OpenMemory(bytes.data(), static_cast<uint32_t>(bytes.size()));
  }));
}

}  // namespace veltr
