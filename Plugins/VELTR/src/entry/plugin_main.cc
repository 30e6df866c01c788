// The plug-in's door: the handshake, and the four callbacks of the host's start-up and shut-down.
// Every one of them answers with a flag; none shows or logs anything, and no exception leaves them.

#include <algorithm>

#include "dispatch/broker_mode.h"
#include "dispatch/services_dispatch.h"
#include "entry/security_handler.h"
#include "entry/table_server.h"
#include "host/atoms.h"
#include "host/callback.h"
#include "host/frame.h"
#include "host/tables.h"
#include "metadata/xmp_setup.h"
#include "platform/morvane/core.h"
#include "platform/morvane/handshake.h"
#include "platform/os/export.h"
#include "resources/resource_module.h"
#include "ui/progress_monitor.h"

namespace veltr {
namespace {

QSBool PluginExportHFTs() { return ContainOr(false, ExportVELTRHFT); }

QSBool PluginImportReplaceAndRegister() {
  return ContainOr(false, [] { return ImportComponentTables() && ImportSandboxTable(); });
}

// Without a choice the plug-in speaks English, which is no reason to refuse loading.
void SelectResourceModule() { LoadLanguageResourceModule(); }

QSBool PluginInit() {
  return ContainOr(false, [] {
    InitAtomTable();
    SelectResourceModule();
    return RegisterCryptHandler() && StartBrokerIfNeeded();
  });
}

QSBool PluginUnload() {
  GetProgressMonitorHelper().End();
  Contain(VELTRServicesDispatch::PerformPluginUnloadProcessing);
  ReleaseXMP();
  ResetCryptHandlerRegistered();
  return true;
}

QSBool RegisterExtensionCallbacks(uint32_t version, ExtensionRecord* record) {
  return version == kHandshakeVersion && Contain([&] {
           record->name = gCoreHFT->atoms.FromString("QRNB:VELTR");
           record->exportTables = MakeHostCallback(PluginExportHFTs);
           record->importReplaceAndRegister = MakeHostCallback(PluginImportReplaceAndRegister);
           record->init = MakeHostCallback(PluginInit);
           record->unload = MakeHostCallback(PluginUnload);
         });
}

QSBool PluginHandshake(uint32_t version, HandshakeRecord* record) {
  if (version != kHandshakeVersion || record->handshakeVersion != kHandshakeVersion) return false;
  gExtensionId = record->extension;
  gCoreHFT = record->core;
  gCoreHFTVersion = kHandshakeVersion;
  return ContainOr(false, [&] {
    if (!AcquireHandshakeTables()) return false;
    record->setup = MakeHostCallback(RegisterExtensionCallbacks);
    return true;
  });
}

}  // namespace
}  // namespace veltr

extern "C" OS_EXPORT QSBool PlugInMain(uint32_t requestedVersion, uint32_t* handshakeVersion,
                                       HandshakeProc* handshake, const PluginModules* modules) {
  *handshakeVersion = std::min(requestedVersion, kHandshakeVersion);
  *handshake = veltr::PluginHandshake;
  veltr::gPluginModule = modules->plugin;
  return true;
}
