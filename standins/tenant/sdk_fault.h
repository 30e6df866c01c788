#pragma once

#include <cstdint>
#include <filesystem>

#include "standins/tenant/tenant_store.h"

namespace standin {

// Makes one chosen SDK call fail. The count is a file in the tenant's folder, so that it runs
// across the host's process and the broker's, which take turns. [any thread]
//
// Calls on content (streams, ciphers and rights) are too frequent to look for that file: they are
// counted from the first other SDK call of their process after Arm.
class SdkFault {
 public:
  explicit SdkFault(const TenantStore& store);

  // The `nth` call from now on fails, 1 being the next.
  void Arm(uint64_t nth) const;
  void Disarm() const;
  // Whether the chosen call has been made since Arm.
  bool WasReached() const;

  enum class Verdict { kIdle, kPass, kFail };
  // The SDK's side: counts a call, unless no fault lies ahead.
  Verdict CountCall() const;

 private:
  std::filesystem::path file_;
};

}  // namespace standin
