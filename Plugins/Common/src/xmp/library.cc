#include "xmp/library.h"

#include <memory>
#include <stdexcept>

#include "host/tables.h"
#include "platform/os/module.h"

namespace veltr {
namespace {

std::unique_ptr<os::SharedLibrary> gLibrary;
const XMPEntries* gEntries = nullptr;

// Null when the library cannot be loaded.
std::unique_ptr<os::SharedLibrary> Load() {
  std::filesystem::path file = os::ModulePath(gPluginModule);
  if (!file.is_absolute()) return nullptr;
  try {
    return std::make_unique<os::SharedLibrary>(
        file.replace_filename(os::LibraryFileName(kXMPLibraryName)));
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

}  // namespace

const XMPEntries& XMPLibrary() {
  if (!gEntries) {
    gLibrary = Load();
    auto* getEntries = gLibrary ? gLibrary->Find<GetXMPEntriesProc>(kXMPEntriesSymbol) : nullptr;
    if (!getEntries) throw XMP_Error(kXMPErrUnavailable, "The XMP library cannot be loaded");
    gEntries = getEntries();
  }
  return *gEntries;
}

void UnloadXMPLibrary() {
  gEntries = nullptr;
  gLibrary.reset();
}

int32_t CallClientProc(int32_t (*proc)(void*), void* argument) noexcept {
  return GuardXMPCallback<int32_t>(-1, [&] { return proc(argument); });
}

bool CallClientProc(int32_t (*proc)(void*, uint8_t, uint32_t, uint64_t), void* argument,
                    uint8_t kind, uint32_t code, uint64_t detail) noexcept {
  return GuardXMPCallback(false, [&] { return proc(argument, kind, code, detail) != 0; });
}

}  // namespace veltr
