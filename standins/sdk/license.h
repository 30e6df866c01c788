// Publishing licences. One is three lines of ASCII: the format's name, the authority, and the terms
// with the content key, encrypted under the tenant's key. The tag covers all three.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/mipns/user_rights.h"

namespace standin::sdk {

struct License {
  std::string owner;
  // One of these two. A template's grants are looked up whenever the licence is opened.
  std::string templateId;
  std::vector<mipns::UserRights> userRights;
  mipns::TimePoint validUntil;
  std::string contentKey;
};

std::string SealLicense(const License& license, std::string_view authority, std::string_view key);

// Both throw kDamaged. The first takes the licence at its word.
std::string ReadAuthority(std::string_view sealed);
License OpenLicense(std::string_view sealed, std::string_view key);

}  // namespace standin::sdk
