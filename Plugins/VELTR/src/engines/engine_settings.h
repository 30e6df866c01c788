// What the engines of both sides have in common.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/mipns/auth_delegate.h"
#include "platform/mipns/engine_settings.h"

namespace veltr {

// For the engine that was saved as `engineId`, or for a new one of that user when this is empty.
mipns::EngineSettings MakeEngineSettings(const std::string& userId, const std::string& engineId,
                                         std::shared_ptr<mipns::AuthDelegate> delegate);

bool IsValidMipCloud(int32_t cloud);
// Selects the cloud that the administrator has locked down, if it is a valid one.
void ApplyCloudLockdown(mipns::EngineSettings& settings);

}  // namespace veltr
