#pragma once

namespace veltr {

// The SDK has two halves, each with its own engine, token and saved credentials: protection makes
// and reads publishing licences, policy knows the labels.
enum class Side : bool { kProtection = false, kPolicy = true };

}  // namespace veltr
