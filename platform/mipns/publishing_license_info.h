#pragma once

#include <cstdint>
#include <vector>

#include "platform/mipns/auth_delegate.h"

namespace mipns {

// What can be read from a licence without the service; none of it is authenticated.
struct PublishingLicenseInfo {
  std::vector<uint8_t> serializedLicense;
  // What the delegate will be asked for when the licence is opened.
  OAuth2Challenge challenge;
};

}  // namespace mipns
