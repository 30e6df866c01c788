// What both kinds of engine are added with.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/mipns/auth_delegate.h"

namespace mipns {

// The clouds are numbered 1 to 10.
enum class Cloud : int32_t { kDefault = 0 };

// Give the id of an engine that was added before, in any run, or else the user's identity. The
// settings that an engine answers with always hold its id.
struct EngineSettings {
  std::string engineId;
  Identity identity;
  std::shared_ptr<AuthDelegate> authDelegate;  // required
  std::string clientData;
  std::string locale;
  Cloud cloud = Cloud::kDefault;
};

}  // namespace mipns
