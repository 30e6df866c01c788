// Tokens for the broker, which cannot sign the user in itself. Main thread only.
#pragma once

#include <string>

#include "base/side.h"
#include "rpc/call.h"

namespace veltr {

// Signs in as the broker asks, and answers the token to send it; that is empty after a failure.
std::string ObtainBrokerToken(Side side, BrokerAuthInfo request);

// True while that runs. The host's periodic tasks go on behind its sign-in window.
bool IsSigningInForBroker();

}  // namespace veltr
