#pragma once

#include <filesystem>

#include "platform/morvane/handshake.h"
#include "platform/os/module.h"

struct ExtensionRec {
  ExtensionRecord record;
};

namespace standin {

// A plug-in library in the running host. Close its documents before it goes.
class Plugin {
 public:
  // The steps of a start, in their order.
  enum class Step { kEntry, kHandshake, kSetup, kExport, kImport, kInit, kRunning };

  // VELTR, beside this program.
  static std::filesystem::path DefaultFile();

  // Loads the library and calls nothing. Throws std::runtime_error when it cannot.
  explicit Plugin(const std::filesystem::path& file = DefaultFile());
  // Runs the unload callback of a plug-in that got as far as its initialisation.
  ~Plugin();

  // Answers kRunning, or the step that the plug-in refused.
  Step Start(uint32_t handshakeVersion = kHandshakeVersion);

  const os::SharedLibrary& Library() const { return library_; }
  const ExtensionRecord& Record() const { return extension_.record; }

 private:
  os::SharedLibrary library_;
  ExtensionRec extension_{};
  bool needsUnload_ = false;
};

}  // namespace standin
