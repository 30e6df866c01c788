// The sign-in hand-off. The SDK asks for tokens on its own threads and blocks; signing in shows
// host windows, so it has to run on the main thread. A wait loop does it between two polls, and an
// idle host in a deferred call.
#pragma once

#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "auth/token_ladder.h"
#include "base/side.h"
#include "platform/mipns/auth_delegate.h"

namespace veltr {
namespace AuthDelegateImplNS {

class AuthDelegateImpl final : public mipns::AuthDelegate {
 public:
  explicit AuthDelegateImpl(Side side);

  // Blocks until the main thread has served the request. False for an empty token. [any thread]
  using AuthDelegate::AcquireOAuth2Token;
  bool AcquireOAuth2Token(const mipns::Identity& identity, const mipns::OAuth2Challenge& challenge,
                          mipns::OAuth2Token& token) override;

  // [any thread]
  bool IsAuthenticationPending() const;
  // Asks the host for a deferred PerformAuthentication, if a request is pending. [any thread]
  void DeferPendingAuthentication();

  // Serves the pending requests, if there are any, one after the other.
  void PerformAuthentication() noexcept;

  // True unless the last request got a token.
  bool IsAccessTokenEmpty() const { return ladder_.GetAccessToken().empty(); }

  // Answers the pending requests, and all later ones, with an empty token.
  void ShutDown();

 private:
  struct Request {
    mipns::OAuth2Challenge challenge;
    std::promise<std::string> token;
  };

  static void PerformDeferredAuthentication(void* delegate);

  std::future<std::string> SetAuthenticationPending(const mipns::OAuth2Challenge& challenge);
  std::optional<Request> TakeRequest();
  void SetChallenge(const mipns::OAuth2Challenge& challenge);
  std::string Authenticate(const mipns::OAuth2Challenge& challenge) noexcept;

  // The ladder's first steps, which it takes through us.
  friend class veltr::TokenLadder;
  void SetClientIdAndRedirectURI();
  void setAccessTokenFromCredentials(std::string authority, std::string resource);

  // The main thread's own.
  TokenLadder ladder_;
  bool authenticating_ = false;

  mutable std::mutex mutex_;  // Guards the rest.
  std::deque<Request> requests_;
  bool shutDown_ = false;
};

}  // namespace AuthDelegateImplNS

std::shared_ptr<AuthDelegateImplNS::AuthDelegateImpl> GetPolicyAuthDelegate();
std::shared_ptr<AuthDelegateImplNS::AuthDelegateImpl> GetProtectionAuthDelegate();

// What a wait loop does between two polls. It serves both sides, since neither asks for a deferred
// call while the loop runs.
void PerformPendingAuthentications() noexcept;

// The unload calls this before it releases the SDK's objects. They join their threads, and a thread
// that still waited for a token would never end.
void ShutDownAuthDelegates();

namespace VELTRUtils {

// Takes os::CurrentThreadId() of the host's main thread.
void SetMainThreadId(uint32_t threadId);
bool IsMainThread();

// Whether a wait loop is running. Clearing the flag turns a request that the loop has just missed
// into a deferred call.
bool IsWaitingOnMip();
void SetWaitingOnMip(bool waiting) noexcept;

}  // namespace VELTRUtils

// Sets the waiting flag for a scope. Scopes may nest.
class StWaitingOnMip {
 public:
  StWaitingOnMip() { VELTRUtils::SetWaitingOnMip(true); }
  StWaitingOnMip(const StWaitingOnMip&) = delete;
  StWaitingOnMip& operator=(const StWaitingOnMip&) = delete;
  ~StWaitingOnMip() { VELTRUtils::SetWaitingOnMip(wasWaiting_); }

 private:
  const bool wasWaiting_ = VELTRUtils::IsWaitingOnMip();
};

}  // namespace veltr
