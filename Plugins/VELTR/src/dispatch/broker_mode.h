#pragma once

namespace veltr {

// True in a sandbox that keeps us off the network, provided that the broker can be started. Once it
// has been true it stays so, whatever becomes of the broker or of the preferences. Host errors
// pass. [main thread]
bool UseBroker();

// At start-up: in such a sandbox, starts the broker and tells it the host's settings. False when
// one is needed and not to be had.
bool StartBrokerIfNeeded();

}  // namespace veltr
