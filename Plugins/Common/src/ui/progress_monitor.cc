#include "ui/progress_monitor.h"

#include <cstddef>
#include <new>
#include <utility>

#include "host/tables.h"
#include "platform/morvane/morv_view.h"
#include "platform/os/system.h"

namespace veltr {
namespace {

constexpr uint32_t kMillisecondsPerTick = 16;
constexpr uint32_t kLargestTick = UINT32_MAX / kMillisecondsPerTick;
constexpr uint32_t kStepTicks = 12;
constexpr int kPumpRounds = 15;

}  // namespace

void ProgressMonitorHelper::Begin(QSText text, uint32_t duration) {
  const ProgressMonitor* monitor = gMorvViewHFT->progress.GetMonitor(&clientData_);
  if (!monitor) return;
  monitor->SetDuration(duration, clientData_);
  monitor->SetText(text, clientData_);
  StepDelay();
  monitor->Begin(clientData_);

  // From here on there is an operation to end, whatever else fails.
  const CursorOps& cursors = gMorvViewHFT->cursors;
  monitor_ = monitor;
  savedCursor_ = cursors.Get();
  SetValue(0);
  cursors.Set(cursors.GetStandard(kWaitCursor));
}

void ProgressMonitorHelper::End() {
  if (!monitor_) return;
  std::exchange(monitor_, nullptr)->End(std::exchange(clientData_, nullptr));
  gMorvViewHFT->cursors.Set(savedCursor_);
  PumpMessages();
}

void ProgressMonitorHelper::SetDuration(uint32_t duration) {
  if (!monitor_) return;
  StepDelay();
  monitor_->SetDuration(duration, clientData_);
}

void ProgressMonitorHelper::SetValue(uint32_t value) {
  if (!monitor_) return;
  StepDelay();
  monitor_->SetValue(value, clientData_);
}

void ProgressMonitorHelper::SetText(QSText text) {
  if (!monitor_) return;
  StepDelay();
  monitor_->SetText(text, clientData_);
}

uint32_t ProgressMonitorHelper::GetDuration() const {
  return monitor_ ? monitor_->GetDuration(clientData_) : 0;
}

uint32_t ProgressMonitorHelper::GetValue() const {
  return monitor_ ? monitor_->GetValue(clientData_) : 0;
}

void ProgressMonitorHelper::StepDelay() {
  const uint32_t start = ProgressTicks();
  // The mask carries the difference across the counter's wrap, every 49 days.
  while (((ProgressTicks() - start) & kLargestTick) <= kStepTicks) {
  }
}

// A quit ends the rounds, and stays for the host's own loop.
void ProgressMonitorHelper::PumpMessages() {
  for (int round = 0; round < kPumpRounds && os::DispatchPendingMessage(); ++round) {
  }
}

uint32_t ProgressTicks() { return os::TickCount() / kMillisecondsPerTick; }

ProgressMonitorHelper& GetProgressMonitorHelper() {
  // Never destroyed: by the time that static objects go, there may be no host left to call.
  alignas(ProgressMonitorHelper) static std::byte storage[sizeof(ProgressMonitorHelper)];
  static auto* const shared = new (storage) ProgressMonitorHelper;
  return *shared;
}

void EndProgressMonitorDelayedProc(void* /*clientData*/) { GetProgressMonitorHelper().End(); }

}  // namespace veltr
