#include "host/frame.h"

#include "host/tables.h"
#include "platform/morvane/core.h"

namespace veltr {
namespace {

// Mirrors our frames on the host's stack, so that the handler knows which one the host has ended.
HostFrame* gInnermostFrame = nullptr;

}  // namespace

HostFrame::HostFrame() : outer_(std::exchange(gInnermostFrame, this)) {
  gCoreHFT->errors.PushFrame(HostExceptionFrameHandler);
}

HostFrame::~HostFrame() {
  if (!open_) return;
  gInnermostFrame = outer_;
  gCoreHFT->errors.PopFrame();
}

void HostFrame::HostExceptionFrameHandler() {
  gInnermostFrame->open_ = false;
  gInnermostFrame = gInnermostFrame->outer_;
  throw _miExceptionInfo{};
}

void RaiseHostError(HostErrorCode code) {
  gCoreHFT->errors.Raise(code);
  throw 0;  // Only if the host's raise returns, which it must not.
}

HostErrorCode LastHostError() { return gCoreHFT->errors.LastCode(); }

}  // namespace veltr
