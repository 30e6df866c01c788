/*
 * Ties a handler in the broker to a shared local object, so that the last session copy to go sends
 * the delete request.
 */
#include "remote/broker_session.h"

#include "remote/services_remote.h"

namespace veltr {

struct BrokerSession::Handler {
  explicit Handler(BrokerHandlerId id) : id(id) {}
  Handler(const Handler&) = delete;
  Handler& operator=(const Handler&) = delete;

  ~Handler() {
    // Destructors are noexcept by default, so an exception that escaped here would end the
    // process.
    try {
      VELTRServicesRemote::DeleteProtectionHandlerDataInPIBroker(id);
    } catch (...) {
      // Then it goes when the broker does.
    }
  }

  const BrokerHandlerId id;
};

BrokerSession::BrokerSession(BrokerHandlerId handler)
    : handler_(handler != 0 ? std::make_shared<Handler>(handler) : nullptr) {}

BrokerHandlerId BrokerSession::HandlerId() const { return handler_ ? handler_->id : 0; }

}  // namespace veltr
