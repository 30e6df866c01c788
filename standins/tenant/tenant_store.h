#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "standins/tenant/tenant.h"

namespace standin {

// Names the tenant's folder, in UTF-8. The host sets it, and the broker inherits it.
inline constexpr char kTenantFolderVariable[] = "VELTR_TENANT_FOLDER";

// The tenant on disk: "tenant.json", which people may edit, and "tenant.key". Each is made on first
// use and read anew on every use, so that all processes see a change at once. Failures, a file that
// makes no sense among them, are thrown as std::runtime_error. [any thread]
class TenantStore {
 public:
  explicit TenantStore(std::filesystem::path folder);
  static TenantStore FromEnvironment();

  const std::filesystem::path& Folder() const { return folder_; }

  Tenant Load() const;
  // Loads, changes and saves:  store.Edit([](Tenant& tenant) { tenant.reachable = false; });
  void Edit(const std::function<void(Tenant&)>& change) const;

  // A 32-byte key for one purpose, derived from the tenant's random key.
  std::string Key(std::string_view purpose) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace standin
