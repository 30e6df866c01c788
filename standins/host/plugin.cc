#include "standins/host/plugin.h"

#include "standins/host/core/main_loop.h"
#include "standins/host/documents/security.h"
#include "standins/host/gate.h"
#include "standins/host/sandbox/sandbox.h"
#include "standins/host/tables.h"

namespace standin {
namespace {

template <typename Proc, typename... Arguments>
bool Succeeds(Proc proc, Arguments... arguments) {
  try {
    return proc && CallPlugin(proc, arguments...);
  } catch (const HostError&) {
    return false;
  }
}

}  // namespace

std::filesystem::path Plugin::DefaultFile() {
  return os::ModulePath(os::ExecutableModule()).replace_filename(os::LibraryFileName("VELTR"));
}

Plugin::Plugin(const std::filesystem::path& file) : library_(file) {}

Plugin::~Plugin() {
  if (needsUnload_) MainLoop::Get().RunDeferred();
  // Security data is freed while the plug-in's services still run.
  SecurityHandlers::Get().DropAll();
  if (needsUnload_) Succeeds(extension_.record.unload);
  Sandbox::Get().EndBroker();
  // Nothing may point into the library once it is gone.
  MainLoop::Get().DropTasks();
  Tables::Get().DropServers();
}

Plugin::Step Plugin::Start(uint32_t handshakeVersion) {
  const PluginModules modules = {os::ExecutableModule(), library_.Handle()};
  uint32_t version = 0;
  HandshakeProc handshake = nullptr;
  if (!Succeeds(library_.Find<PlugInMainProc>("PlugInMain"), handshakeVersion, &version, &handshake,
                &modules)) {
    return Step::kEntry;
  }

  HandshakeRecord greeting = {version, &extension_, Tables::Get().Core(), nullptr};
  if (!Succeeds(handshake, version, &greeting)) return Step::kHandshake;

  ExtensionRecord& record = extension_.record;
  record.handshakeVersion = version;
  if (!Succeeds(greeting.setup, version, &record)) return Step::kSetup;
  if (!Succeeds(record.exportTables)) return Step::kExport;
  if (!Succeeds(record.importReplaceAndRegister)) return Step::kImport;
  needsUnload_ = true;
  return Succeeds(record.init) ? Step::kRunning : Step::kInit;
}

}  // namespace standin
