#pragma once

#include <memory>

#include "platform/mipns/error.h"

namespace veltr::mipErrorImplNS {

// An error of the SDK in the broker, thrown again on this side of the pipe.
class MIPErrorImpl final : public mipns::Error {
 public:
  using Error::Error;

  std::shared_ptr<Error> Clone() const override { return nullptr; }
};

}  // namespace veltr::mipErrorImplNS
