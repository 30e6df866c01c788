#pragma once

#include "standins/tenant/tenant_store.h"
#include "tests/support/temp_folder.h"

namespace test {

// A fresh default tenant that the environment points at, for tests that run without a host.
class TempTenant {
 public:
  TempTenant();

  const standin::TenantStore& operator*() const { return store_; }
  const standin::TenantStore* operator->() const { return &store_; }

 private:
  TempFolder folder_;
  standin::TenantStore store_;
};

}  // namespace test
