#include "standins/sdk/protection_handler.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <utility>

#include "standins/sdk/content_ciphers.h"
#include "standins/sdk/errors.h"
#include "standins/sdk/license_descriptor.h"
#include "standins/sdk/protected_stream.h"
#include "standins/sdk/segments.h"

namespace standin::sdk {
namespace {

using Rights = std::set<std::string, std::less<>>;

bool Covers(std::string_view grantee, std::string_view user) {
  if (grantee.starts_with('@')) user.remove_prefix(std::min(user.rfind('@'), user.size()));
  return IsSameAddress(grantee, user);
}

Rights GrantedRights(const Tenant& tenant, const License& license, std::string_view user) {
  const ProtectionTemplate* const protectionTemplate =
      license.templateId.empty() ? nullptr : tenant.FindTemplate(license.templateId);
  Rights rights;
  for (const auto& grant : protectionTemplate ? protectionTemplate->grants : license.userRights) {
    for (const std::string& grantee : grant.users) {
      if (Covers(grantee, user)) rights.insert(grant.rights.begin(), grant.rights.end());
    }
  }
  return rights;
}

bool HasExpired(const License& license) {
  // In ticks: a far expiry would overflow the clock's own finer unit.
  const auto now = std::chrono::floor<mipns::Ticks>(std::chrono::system_clock::now());
  return license.validUntil != mipns::TimePoint() && license.validUntil <= now;
}

class LicensedHandler final : public mipns::ProtectionHandler {
 public:
  LicensedHandler(License license, std::string sealed, bool owner, Rights rights)
      : license_(std::move(license)),
        sealed_(std::move(sealed)),
        owner_(owner),
        rights_(std::move(rights)) {}

  bool IsUserOwner() const override {
    CountContentCall();
    return owner_;
  }

  bool HasRight(std::string_view right) const override {
    CountContentCall();
    return owner_ || rights_.contains("OWNER") || rights_.contains(right);
  }

  std::shared_ptr<mipns::ProtectionDescriptor> GetProtectionDescriptor() const override {
    CountCall();
    return std::make_shared<LicenseDescriptor>(license_);
  }

  std::vector<uint8_t> GetSerializedPublishingLicense() const override {
    CountCall();
    return {sealed_.begin(), sealed_.end()};
  }

  int64_t GetProtectedContentLength(int64_t plainLength) const override {
    CountContentCall();
    if (plainLength < 0) Throw(ErrorType::kBadInput, "The length is negative.");
    return static_cast<int64_t>(ProtectedSize(plainLength));
  }

  std::shared_ptr<mipns::Stream> CreateProtectedStream(std::shared_ptr<mipns::Stream> backing,
                                                       int64_t contentStart,
                                                       int64_t contentSize) const override {
    CountContentCall();
    return NewProtectedStream(license_.contentKey, std::move(backing), contentStart, contentSize);
  }

  std::unique_ptr<mipns::ContentCipher> CreateEncryptor() const override {
    CountContentCall();
    return NewEncryptor(license_.contentKey);
  }

  std::unique_ptr<mipns::ContentCipher> CreateDecryptor() const override {
    CountContentCall();
    return NewDecryptor(license_.contentKey);
  }

 private:
  License license_;
  std::string sealed_;
  bool owner_;
  Rights rights_;
};

}  // namespace

std::shared_ptr<mipns::ProtectionHandler> NewProtectionHandler(const Tenant& tenant,
                                                               const std::string& user,
                                                               License license,
                                                               std::string sealed) {
  const bool owner = IsSameAddress(user, license.owner);
  Rights rights = GrantedRights(tenant, license, user);
  if (!owner && rights.empty()) Throw(ErrorType::kNoRights, "You have no rights to this content.");
  if (!owner && HasExpired(license)) {
    Throw(ErrorType::kExpired, "Your access to this content has expired.");
  }
  return std::make_shared<LicensedHandler>(std::move(license), std::move(sealed), owner,
                                           std::move(rights));
}

}  // namespace standin::sdk
