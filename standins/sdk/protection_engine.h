#pragma once

#include <memory>

#include "platform/mipns/protection_engine.h"
#include "standins/sdk/service.h"

namespace standin::sdk {

// The settings are those of an enrolled engine.
std::shared_ptr<mipns::ProtectionEngine> NewProtectionEngine(
    Service service, mipns::ProtectionEngine::Settings settings);

}  // namespace standin::sdk
