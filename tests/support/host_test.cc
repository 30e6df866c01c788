#include "tests/support/host_test.h"

#include "host/atoms.h"
#include "host/tables.h"
#include "standins/host/plugin.h"
#include "standins/host/tables.h"

namespace test {

HostTest::HostTest() {
  static ExtensionRec extension;
  veltr::gExtensionId = &extension;
  veltr::gPluginModule = os::ExecutableModule();
  veltr::gCoreHFT = standin::Tables::Get().Core();
  EXPECT_TRUE(veltr::AcquireHandshakeTables() && veltr::ImportComponentTables());
  veltr::InitAtomTable();
}

HostTest::~HostTest() { EXPECT_EQ(host.Leaks(), ""); }

}  // namespace test
