#include "remote/broker_sign_in.h"

#include <utility>

#include "auth/token_ladder.h"

namespace veltr {
namespace {

bool gSigningIn = false;

}  // namespace

std::string ObtainBrokerToken(Side side, BrokerAuthInfo request) {
  TokenLadder& authenticator = side == Side::kPolicy ? PolicyAuthenticator::GetInstance()
                                                     : ProtectionAuthenticator::GetInstance();
  if (!request.skipSignIn) {
    // So reads the reply of a broker that has died. There is nothing to show the user a window for.
    if (request.authority.empty() || request.resource.empty()) return {};

    authenticator.SetAuthority(std::move(request.authority));
    authenticator.SetResource(std::move(request.resource));
    const bool wasSigningIn = std::exchange(gSigningIn, true);
    authenticator.Authenticate();
    gSigningIn = wasSigningIn;
  }
  return authenticator.GetAccessToken();
}

bool IsSigningInForBroker() { return gSigningIn; }

}  // namespace veltr
