#pragma once

#include <cstdint>

#include "platform/morvane/progress.h"

namespace veltr {

// The host's progress monitor, with the wait cursor shown while it runs. It pauses for a fifth of
// a second before each step, so that the user can read the stages. While it is not active, setters
// return at once and getters answer 0. Host errors reach the caller's frame. Main thread only.
class ProgressMonitorHelper {
 public:
  ProgressMonitorHelper() = default;
  ProgressMonitorHelper(const ProgressMonitorHelper&) = delete;
  ProgressMonitorHelper& operator=(const ProgressMonitorHelper&) = delete;
  ~ProgressMonitorHelper() { End(); }

  // Only while inactive. It stays so when the host has no monitor to give.
  void Begin(QSText text, uint32_t duration);
  // Never raises.
  void End();
  bool IsActive() const { return monitor_ != nullptr; }

  void SetDuration(uint32_t duration);
  void SetValue(uint32_t value);
  void SetText(QSText text);
  uint32_t GetDuration() const;
  uint32_t GetValue() const;

  static void StepDelay();
  static void PumpMessages();

 private:
  const ProgressMonitor* monitor_ = nullptr;
  void* clientData_ = nullptr;
  HostCursor savedCursor_ = nullptr;
};

// The tick counter in units of 16 ms.
uint32_t ProgressTicks();

// The monitor that the whole plug-in shares. The unload callback ends it.
ProgressMonitorHelper& GetProgressMonitorHelper();

// Ends the shared monitor; a HostTaskProc.
void EndProgressMonitorDelayedProc(void* clientData);

}  // namespace veltr
