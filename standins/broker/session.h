#pragma once

#include <map>
#include <memory>
#include <optional>

#include "model/user_rights.h"
#include "platform/mipns/protection_handler.h"
#include "rpc/requests.h"
#include "standins/broker/chunk_transfer.h"
#include "standins/broker/client.h"
#include "standins/broker/engines.h"
#include "standins/broker/refusal.h"

namespace standin::broker {

struct OpenHandler {
  std::shared_ptr<mipns::ProtectionHandler> handler;
  std::optional<ChunkTransfer> transfer;  // the one in progress
};

// All that the broker remembers between two requests.
struct Session {
  explicit Session(Client& client) : client(client) { veltr::GetAdhocRightsStore().Clear(); }

  OpenHandler& Find(veltr::BrokerHandlerId id) {
    const auto found = handlers.find(id);
    if (found == handlers.end()) Refuse("There is no such protection handler.");
    return found->second;
  }

  Client& client;
  std::unique_ptr<Engines> engines = std::make_unique<Engines>();
  std::map<veltr::BrokerHandlerId, OpenHandler> handlers;
  veltr::BrokerHandlerId lastHandlerId = 0;  // none is used twice
  std::optional<Account> tokenWish;          // whose policy engine was needed and could not be had
  Workspace workspace;
  size_t blockShortfall = 0;  // see ChunkTransfer
};

}  // namespace standin::broker
