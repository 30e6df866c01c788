#pragma once

#include "host/tables.h"
#include "platform/morvane/core.h"

namespace veltr {

// `proc` as a host callback of this extension.
template <typename Proc>
Proc* MakeHostCallback(Proc* proc) {
  return reinterpret_cast<Proc*>(
      gCoreHFT->callbacks.Make(gExtensionId, reinterpret_cast<QSProc>(proc)));
}

template <typename Proc>
void DestroyHostCallback(Proc* callback) {
  gCoreHFT->callbacks.Destroy(reinterpret_cast<QSProc>(callback));
}

// A host callback for as long as this object lives.
template <typename Proc>
class ScopedHostCallback {
 public:
  explicit ScopedHostCallback(Proc* proc) : callback_(MakeHostCallback(proc)) {}
  ScopedHostCallback(const ScopedHostCallback&) = delete;
  ScopedHostCallback& operator=(const ScopedHostCallback&) = delete;
  ~ScopedHostCallback() { DestroyHostCallback(callback_); }

  Proc* Get() const { return callback_; }

 private:
  Proc* callback_;
};

}  // namespace veltr
