#pragma once

#include <memory>

#include "platform/mipns/policy_engine.h"
#include "platform/mipns/policy_profile.h"
#include "standins/sdk/service.h"

namespace standin::sdk {

// Fetches the policy for an enrolled engine; the observer hears of later changes.
std::shared_ptr<mipns::PolicyEngine> NewPolicyEngine(
    const Service& service, const mipns::PolicyEngine::Settings& settings,
    const std::shared_ptr<mipns::PolicyProfile::Observer>& observer);

}  // namespace standin::sdk
