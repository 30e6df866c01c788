#include "ui/win/cursor_animation.h"

#include <windows.h>

#include <algorithm>

#include "host/heap.h"
#include "host/tables.h"
#include "platform/morvane/morv_view.h"

namespace veltr {
namespace {

HCURSOR Native(HostCursor cursor) { return reinterpret_cast<HCURSOR>(cursor); }

}  // namespace

CursorAnimation* NewCursorAnimation(int16_t frameCount, const HostCursor* frames,
                                    uint32_t interval) {
  if (frameCount < 1) return nullptr;
  HeapPtr<HostCursor> copy(
      static_cast<HostCursor*>(MemDupOnHeap(frames, frameCount * sizeof(HostCursor))));
  if (!copy) return nullptr;
  auto* animation = static_cast<CursorAnimation*>(HeapAllocZeroed(1, sizeof(CursorAnimation)));
  if (!animation) return nullptr;
  animation->frameCount = frameCount;
  animation->frames = copy.release();
  animation->interval = interval;
  return animation;
}

void StartCursorAnimation(CursorAnimation* animation) {
  if (!animation || animation->active) return;
  animation->active = true;
  animation->savedCursor = gMorvViewHFT->cursors.Get();
  animation->currentFrame = 0;
  gMorvViewHFT->cursors.Set(animation->frames[0]);
}

void StepCursorAnimation(CursorAnimation* animation) {
  if (!animation || !animation->active) return;
  const DWORD now = GetTickCount();
  if (now - animation->lastChange < animation->interval) return;
  animation->currentFrame = (animation->currentFrame + 1) % animation->frameCount;
  animation->lastChange = now;
  SetCursor(Native(animation->frames[animation->currentFrame]));
}

void StopCursorAnimation(CursorAnimation* animation) {
  if (!animation || !animation->active) return;
  animation->active = false;
  animation->currentFrame = 0;
  gMorvViewHFT->cursors.Set(animation->savedCursor);
}

void FreeCursorAnimation(CursorAnimation* animation) {
  if (!animation) return;
  StopCursorAnimation(animation);
  std::for_each_n(animation->frames, animation->frameCount, DestroyCursorHandle);
  FreeIfSet(animation->frames);
  FreeIfSet(animation);
}

void DestroyCursorHandle(HostCursor cursor) { DestroyCursor(Native(cursor)); }

void FreeIconPair(IconPair* icons) {
  if (!icons) return;
  for (void* icon : {icons->normal, icons->disabled}) {
    if (icon) DestroyIcon(static_cast<HICON>(icon));
  }
  FreeIfSet(icons);
}

void FreeIfSet(void* block) { HeapFreeIfSet(block); }

}  // namespace veltr
