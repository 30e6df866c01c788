#pragma once

#include <stdexcept>
#include <string>

#include "platform/morvane/types.h"

namespace standin {

// A host error on the host's side. An entry raises by throwing it, and the host catches it where a
// plug-in has raised outside its own frames.
class HostError : public std::runtime_error {
 public:
  explicit HostError(HostErrorCode code);
  // `message` is fit to be shown to the user.
  HostError(HostErrorCode code, const std::string& message) : runtime_error(message), code_(code) {}

  HostErrorCode Code() const { return code_; }

 private:
  HostErrorCode code_;
};

}  // namespace standin
