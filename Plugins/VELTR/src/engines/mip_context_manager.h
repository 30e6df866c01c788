#pragma once

#include <cstdint>
#include <memory>

#include "platform/mipns/mip_context.h"

namespace veltr {

// Holds the SDK's root object, which both profiles share. [main thread]
class MipContextManager {
 public:
  // The first call creates the context. After an SDK error the next one tries again.
  static MipContextManager& GetInstance();
  // Lets an unload find out without creating one.
  static bool IsMipContextCreated();

  // Empty after the release: there is never a second context.
  std::shared_ptr<mipns::MipContext> GetMipContext() const { return context_; }
  void ReleaseMipContext() { context_.reset(); }

 private:
  MipContextManager();

  std::shared_ptr<mipns::MipContext> context_;
};

// One number that the process may keep beside its context; 0 at first. The SDK never sees it.
int32_t GetMipContextTag();
void SetMipContextTag(int32_t tag);

}  // namespace veltr
