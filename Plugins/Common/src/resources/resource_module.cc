#include "resources/resource_module.h"

#include <string_view>

#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/uit_core.h"
#include "platform/morvane/win.h"
#include "platform/os/module.h"

namespace veltr {
namespace {

constexpr std::string_view kBuiltInLanguage = "ENU";
constexpr uint32_t kLanguageCodeSize = 16;
constexpr uint32_t kWinPrivateVersion = 0x10000;

// The release that a language module must have been made for.
constexpr uint32_t kMajorVersion = 24;
constexpr uint32_t kMinorVersion = 1;
constexpr uint32_t kRevision = 2;

HostModule gResourceModule = nullptr;

HostModule LoadModuleForHostLanguage() {
  char language[kLanguageCodeSize] = {};
  gMorvViewHFT->locale.GetLanguage(language, sizeof(language));
  if (language == kBuiltInLanguage) return nullptr;

  const auto* table =
      static_cast<const WinPrivateTable*>(GetHostTable("WinPrivate", kWinPrivateVersion));
  if (!gMorvSupportHFT->tables.IsValid(table)) return nullptr;
  return table->LoadLanguageModule(gPluginModule, kMajorVersion, kMinorVersion, kRevision);
}

HostModule ChosenOrOwnModule() { return gResourceModule ? gResourceModule : gPluginModule; }

}  // namespace

bool LoadLanguageResourceModule() {
  if (gResourceModule) return true;
  if (os::ModulePath(gPluginModule).empty()) return false;
  HostModule translated = TryHostOr(nullptr, LoadModuleForHostLanguage);
  gResourceModule = translated ? translated : gPluginModule;
  return true;
}

HostModule GetResourceModule() { return gResourceModule; }

// A host without a dialog manager keeps no context, and we have only our own strings to look for.
HostModule CurrentResourceContext() {
  return gUITCOREHFT ? gUITCOREHFT->resourceContext.Get() : ChosenOrOwnModule();
}

StWDGResourceContext::StWDGResourceContext(HostModule module)
    : module_(module ? module : ChosenOrOwnModule()), previous_(CurrentResourceContext()) {
  if (gUITCOREHFT) gUITCOREHFT->resourceContext.Set(module_);
}

StWDGResourceContext::~StWDGResourceContext() {
  if (gUITCOREHFT) gUITCOREHFT->resourceContext.Set(previous_);
}

}  // namespace veltr
