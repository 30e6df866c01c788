// How each request is served, and what its reply says when that fails.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "platform/mipns/error.h"
#include "rpc/requests.h"
#include "standins/broker/refusal.h"
#include "standins/broker/session.h"

namespace standin::broker {

// The plug-in's authenticators take an authority as it comes, so it must be the whole address.
inline std::string AuthorizeUrlOf(const mipns::OAuth2Challenge& challenge) {
  return challenge.authority + "/oauth2/authorize";
}

inline constexpr std::string_view kNoText;

// A request's values, and the way to reply.
class Exchange : public veltr::RpcRecord {
 public:
  Exchange(const veltr::RpcMethod& method, veltr::RpcFrame& reply)
      : method_(method), reply_(reply) {}

  // Throws when they do not fit a frame.
  void Reply(std::initializer_list<veltr::RpcValue> reply) { Write(reply); }

  // What the plug-in would assume had the call failed. Serves as a plain acknowledgement too.
  void ReplyDefaults() {
    const RpcRecord defaults = Defaults(method_.reply);
    Write({defaults.values.data(), method_.reply.count});
  }

  // Without a challenge there is nothing to sign in for, and the next request will tell why.
  void ReplyAuthInfo(const std::optional<mipns::OAuth2Challenge>& challenge) {
    if (challenge) {
      Reply({AuthorizeUrlOf(*challenge), challenge->resource, false});
    } else {
      Reply({kNoText, kNoText, true});
    }
  }

 private:
  void Write(std::span<const veltr::RpcValue> reply) {
    if (!WriteRecord(reply_, method_.ReplyId(), method_.reply, reply)) {
      Refuse("The reply is too long.");
    }
  }

  const veltr::RpcMethod& method_;
  veltr::RpcFrame& reply_;
};

inline void FailWithDefaults(Exchange& call, const mipns::Error& /*error*/) {
  call.ReplyDefaults();
}

inline void FailAuthInfo(Exchange& call, const mipns::Error& /*error*/) {
  call.ReplyAuthInfo(std::nullopt);
}

struct Route {
  veltr::BrokerRequestId id;
  // Replies, or throws.
  void (*serve)(Session& session, Exchange& call);
  void (*fail)(Exchange& call, const mipns::Error& error) = FailWithDefaults;
};

extern const std::span<const Route> kProtectionRoutes;
extern const std::span<const Route> kLabelRoutes;

}  // namespace standin::broker
