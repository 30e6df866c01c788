#pragma once

namespace fuzz {

// For the time of one input: the plug-in code in this program has a host, and must leave nothing of
// the host's behind. The host itself lasts from the first input to the end of the program.
class StLinkedHost {
 public:
  StLinkedHost();
  StLinkedHost(const StLinkedHost&) = delete;
  StLinkedHost& operator=(const StLinkedHost&) = delete;
  ~StLinkedHost();
};

}  // namespace fuzz
