#pragma once

#include <memory>

#include "platform/mipns/policy_handler.h"
#include "standins/sdk/label_tree.h"

namespace standin::sdk {

std::shared_ptr<mipns::PolicyHandler> NewPolicyHandler(std::shared_ptr<const LabelTree> tree);

}  // namespace standin::sdk
