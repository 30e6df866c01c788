// The host's way onto the network, where only the tenant's identity provider lives.
#pragma once

#include "platform/morvane/account.h"

namespace standin {

extern const WebOps kWebOps;

}  // namespace standin
