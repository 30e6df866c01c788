// A host with the real plug-in library loaded, for tests and benchmarks.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/morvane/security_handler.h"
#include "standins/host/documents/document.h"
#include "standins/host/host.h"
#include "standins/host/plugin.h"

namespace test {

inline constexpr char kHandlerName[] = "MicrosoftIRMServices";

enum class Mode { kInProcess, kSandboxed };

// One run of the application. The library is loaded afresh, so only what lies in `home` is left
// from an earlier run.
class RunningPlugin {
 public:
  // `prepare` may change the host before the plug-in starts. Throws when that refuses to.
  RunningPlugin(const std::filesystem::path& home, const std::string& user, Mode mode,
                const std::function<void()>& prepare = {});

  // Unloads the plug-in, whose documents must be closed, and answers the host's Leaks.
  std::string Stop();

  const standin::Host& Host() const { return host_; }
  const standin::Plugin& Plugin() const { return plugin_.value(); }

 private:
  standin::Host host_;
  std::optional<standin::Plugin> plugin_;
};

// What the running plug-in has registered. Call its procedures with standin::CallPlugin.
const CryptHandlerRec& Handler();

// A sound Encrypt dictionary that nothing refers to yet.
NoxObjRec& NewEncryptDict(NoxDocRec& objects, const std::string& license);

// Has the document saved under a licence that was issued elsewhere (see sdk_client.h), without a
// label. Throws HostError when the user cannot open that licence.
void ProtectWith(standin::Document& document, const std::string& license);

// A sample document with strings and streams of all byte values, of sizes on either side of the
// crypt filter's block and of the cipher's segment.
standin::UniqueDocument NewVariedDocument();

// `size` bytes in which no short stretch repeats.
std::string Noise(size_t size);

}  // namespace test
