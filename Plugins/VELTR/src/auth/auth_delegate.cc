#include "auth/auth_delegate.h"

#include <atomic>
#include <utility>

#include "auth/authority.h"
#include "base/log.h"
#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "platform/os/system.h"

namespace veltr {
namespace {

using AuthDelegateImplNS::AuthDelegateImpl;

std::atomic<uint32_t> gMainThreadId = 0;

// A requester queues and then reads this flag; a wait loop clears it and then looks at the queue.
// So at least one of them sees the other, and no request is left without a server.
std::atomic<bool> gWaitingOnMip = false;

void ForBothDelegates(void (AuthDelegateImpl::*operation)()) {
  (*GetProtectionAuthDelegate().*operation)();
  (*GetPolicyAuthDelegate().*operation)();
}

}  // namespace

AuthDelegateImpl::AuthDelegateImpl(Side side)
    : ladder_("AuthDelegateImpl", side, TokenLadder::RefreshHint::kNone) {}

bool AuthDelegateImpl::AcquireOAuth2Token(const mipns::Identity& /*identity*/,
                                          const mipns::OAuth2Challenge& challenge,
                                          mipns::OAuth2Token& token) {
  WriteLogLine("AuthDelegateImpl::Entering AcquireOAuth2Token");
  std::future<std::string> answer = SetAuthenticationPending(challenge);
  if (VELTRUtils::IsMainThread()) {
    PerformAuthentication();
  } else if (!VELTRUtils::IsWaitingOnMip()) {
    DeferPendingAuthentication();
  }
  token.accessToken = answer.get();
  WriteLogLine("AuthDelegateImpl::Existing AcquireOAuth2Token");
  return !token.accessToken.empty();
}

std::future<std::string> AuthDelegateImpl::SetAuthenticationPending(
    const mipns::OAuth2Challenge& challenge) {
  Request request = {challenge, {}};
  std::future<std::string> answer = request.token.get_future();
  const std::lock_guard lock(mutex_);
  if (shutDown_) {
    request.token.set_value({});
  } else {
    requests_.push_back(std::move(request));
  }
  return answer;
}

bool AuthDelegateImpl::IsAuthenticationPending() const {
  const std::lock_guard lock(mutex_);
  return !requests_.empty();
}

std::optional<AuthDelegateImpl::Request> AuthDelegateImpl::TakeRequest() {
  const std::lock_guard lock(mutex_);
  if (requests_.empty()) return std::nullopt;
  Request request = std::move(requests_.front());
  requests_.pop_front();
  return request;
}

void AuthDelegateImpl::DeferPendingAuthentication() {
  if (!IsAuthenticationPending()) return;
  gMorvViewUserInterfaceHFT->Defer(PerformDeferredAuthentication, this, 0, "auth_delegate.cc",
                                   "PerformAuthentication");
}

// The host also idles behind its sign-in window. The request can wait for that sign-in, whose token
// will probably serve it too; a wait loop back there could not.
void AuthDelegateImpl::PerformDeferredAuthentication(void* delegate) {
  auto& self = *static_cast<AuthDelegateImpl*>(delegate);
  if (!self.authenticating_) self.PerformAuthentication();
}

void AuthDelegateImpl::PerformAuthentication() noexcept {
  const bool wasAuthenticating = std::exchange(authenticating_, true);
  while (std::optional<Request> request = TakeRequest()) {
    WriteLogLine("AuthDelegateImpl::PerformAuthentication");
    request->token.set_value(Authenticate(request->challenge));
  }
  authenticating_ = wasAuthenticating;
}

void AuthDelegateImpl::SetChallenge(const mipns::OAuth2Challenge& challenge) {
  const std::string authority = std::string(challenge.authority).append(kAuthorizePath);
  WriteLogLine("AuthDelegateImpl::Authenticate URL : ", authority);
  WriteLogLine("AuthDelegateImpl::Authenticate Resource : ", challenge.resource);
  ladder_.SetAuthority(authority);
  ladder_.SetResource(challenge.resource);
}

std::string AuthDelegateImpl::Authenticate(const mipns::OAuth2Challenge& challenge) noexcept {
  return ContainOr({}, [&] {
    SetChallenge(challenge);
    ladder_.Authenticate(*this);
    return ladder_.GetAccessToken();
  });
}

void AuthDelegateImpl::SetClientIdAndRedirectURI() { ladder_.SetClientIdAndRedirectURI(); }

void AuthDelegateImpl::setAccessTokenFromCredentials(std::string authority, std::string resource) {
  if (!ladder_.setAccessTokenFromCredentials(std::move(authority), std::move(resource))) return;
  const OAuth2TokenRecord& record = ladder_.GetRecord();
  WriteLogLine("AuthDelegateImpl::setAccessTokenFromCredentials Cached Authority : ",
               record.cachedAuthority);
  WriteLogLine("AuthDelegateImpl::setAccessTokenFromCredentials Cached Resource : ",
               record.cachedResource);
  WriteLogLine("AuthDelegateImpl::setAccessTokenFromCredentials Expires On : ", record.expiresOn);
}

void AuthDelegateImpl::ShutDown() {
  const std::lock_guard lock(mutex_);
  shutDown_ = true;
  for (Request& request : requests_) request.token.set_value({});
  requests_.clear();
}

std::shared_ptr<AuthDelegateImpl> GetPolicyAuthDelegate() {
  static const auto delegate = std::make_shared<AuthDelegateImpl>(Side::kPolicy);
  return delegate;
}

std::shared_ptr<AuthDelegateImpl> GetProtectionAuthDelegate() {
  static const auto delegate = std::make_shared<AuthDelegateImpl>(Side::kProtection);
  return delegate;
}

void PerformPendingAuthentications() noexcept {
  ForBothDelegates(&AuthDelegateImpl::PerformAuthentication);
}

void ShutDownAuthDelegates() { ForBothDelegates(&AuthDelegateImpl::ShutDown); }

void VELTRUtils::SetMainThreadId(uint32_t threadId) { gMainThreadId = threadId; }

bool VELTRUtils::IsMainThread() { return os::CurrentThreadId() == gMainThreadId; }

bool VELTRUtils::IsWaitingOnMip() { return gWaitingOnMip; }

void VELTRUtils::SetWaitingOnMip(bool waiting) noexcept {
  gWaitingOnMip = waiting;
  if (!waiting) ForBothDelegates(&AuthDelegateImpl::DeferPendingAuthentication);
}

}  // namespace veltr
