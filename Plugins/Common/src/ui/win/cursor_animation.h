// A cursor that runs through a series of frames, and the disposal of Windows cursors and icons.
#pragma once

#include <cstdint>

#include "platform/morvane/types.h"

namespace veltr {

// On the host heap, like its array.
struct CursorAnimation {
  int32_t active;
  HostCursor savedCursor;
  int16_t frameCount;
  HostCursor* frames;
  int32_t currentFrame;
  uint32_t interval;    // In milliseconds.
  uint32_t lastChange;  // A tick count.
};

// The animation takes the cursors over. Null without a frame, or without memory; they then stay
// the caller's. The other functions take null.
CursorAnimation* NewCursorAnimation(int16_t frameCount, const HostCursor* frames,
                                    uint32_t interval);
void StartCursorAnimation(CursorAnimation* animation);
// Shows the next frame when the interval has passed.
void StepCursorAnimation(CursorAnimation* animation);
void StopCursorAnimation(CursorAnimation* animation);
void FreeCursorAnimation(CursorAnimation* animation);

void DestroyCursorHandle(HostCursor cursor);

// On the host heap.
struct IconPair {
  void* normal;  // Both are an HICON, or null.
  void* disabled;
  int32_t width;
  int32_t height;
};

void FreeIconPair(IconPair* icons);

// For a block on the host heap.
void FreeIfSet(void* block);

}  // namespace veltr
