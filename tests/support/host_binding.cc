#include "tests/support/host_binding.h"

#include "host/atoms.h"
#include "host/tables.h"
#include "standins/host/plugin.h"
#include "standins/host/tables.h"

namespace test {

bool BindToHost() {
  static ExtensionRec extension;
  veltr::gExtensionId = &extension;
  veltr::gPluginModule = os::ExecutableModule();
  veltr::gCoreHFT = standin::Tables::Get().Core();
  if (!veltr::AcquireHandshakeTables() || !veltr::ImportComponentTables()) return false;
  veltr::InitAtomTable();
  return true;
}

}  // namespace test
