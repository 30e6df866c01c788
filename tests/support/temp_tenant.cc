#include "tests/support/temp_tenant.h"

#include <string>

#include "platform/os/system.h"

namespace test {

TempTenant::TempTenant() : store_(folder_ / "tenant") {
  const std::u8string path = store_.Folder().u8string();
  os::WriteEnvironment(standin::kTenantFolderVariable, std::string(path.begin(), path.end()));
}

}  // namespace test
