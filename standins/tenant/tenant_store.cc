#include "standins/tenant/tenant_store.h"

#include <stdexcept>
#include <utility>

#include "platform/os/private_file.h"
#include "platform/os/system.h"
#include "standins/tenant/crypto.h"
#include "standins/tenant/default_tenant.h"
#include "standins/tenant/tenant_json.h"

namespace standin {
namespace {

constexpr char kTenantFile[] = "tenant.json";
constexpr char kKeyFile[] = "tenant.key";

// Reading back what is on disk makes the losers of a race for the first use agree with the winner.
std::string ReadOrCreate(const std::filesystem::path& file, std::string (*firstContent)()) {
  if (std::optional<std::string> content = os::ReadWholeFile(file)) return *std::move(content);
  os::WritePrivateFile(file, firstContent(), os::IfPresent::kKeep);
  return os::ReadWholeFile(file).value_or("");
}

}  // namespace

TenantStore::TenantStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

TenantStore TenantStore::FromEnvironment() {
  const std::string folder = os::ReadEnvironment(kTenantFolderVariable).value_or("");
  if (folder.empty()) throw std::runtime_error(std::string(kTenantFolderVariable) + " is not set");
  return TenantStore(std::u8string(folder.begin(), folder.end()));
}

Tenant TenantStore::Load() const {
  const std::string text =
      ReadOrCreate(folder_ / kTenantFile, [] { return TenantToJson(DefaultTenant()); });
  try {
    return TenantFromJson(text);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string(kTenantFile) + ": " + error.what());
  }
}

void TenantStore::Edit(const std::function<void(Tenant&)>& change) const {
  Tenant tenant = Load();
  change(tenant);
  os::WritePrivateFile(folder_ / kTenantFile, TenantToJson(tenant));
}

std::string TenantStore::Key(std::string_view purpose) const {
  const std::string key = ReadOrCreate(folder_ / kKeyFile, RandomKey);
  // Never replaced: every protected document depends on it.
  if (key.size() != kKeySize) throw std::runtime_error(std::string(kKeyFile) + " is damaged");
  return Hmac(key, purpose);
}

}  // namespace standin
