#pragma once

#include <memory>

#include "rpc/requests.h"

namespace veltr {

// A protection handler in the broker, which drops it when the last copy of this object has gone. A
// stream may outlive the session that it was opened in. [main thread]
class BrokerSession {
 public:
  BrokerSession() = default;
  // Takes the handler over; 0 is none.
  explicit BrokerSession(BrokerHandlerId handler);

  // 0 without a handler.
  BrokerHandlerId HandlerId() const;

 private:
  struct Handler;

  std::shared_ptr<const Handler> handler_;
};

}  // namespace veltr
