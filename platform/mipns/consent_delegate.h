#pragma once

#include <cstdint>
#include <string>

namespace mipns {

enum class Consent : uint32_t { kRefused = 0, kGiven = 1 };

class ConsentDelegate {
 public:
  // Whether the SDK may contact the service at `address`; asked when a protection engine is added.
  // [SDK thread]
  virtual Consent GetConsent(const std::string& address) = 0;

  virtual ~ConsentDelegate() = default;
};

}  // namespace mipns
