#include "standins/host/ui/progress.h"

#include "standins/host/gate.h"
#include "standins/host/values/texts.h"

namespace standin {
namespace {

ProgressState& StateOf(void* clientData) {
  if (clientData != &Progress::Get()) Misuse("the progress monitor got foreign client data");
  return Progress::Get().state;
}

void Show() {
  Progress& progress = Progress::Get();
  progress.shown.push_back(progress.state);
  if (progress.onShow) progress.onShow(progress.state);
}

void ShowIfRunning() {
  if (Progress::Get().state.running) Show();
}

void SetRunning(void* clientData, bool running) {
  ProgressState& state = StateOf(clientData);
  if (state.running == running) Misuse("the progress monitor's beginnings and ends do not pair");
  state.running = running;
  Show();
}

namespace progress {

constexpr char kName[] = "progress";

void Begin(void* clientData) { SetRunning(clientData, true); }

void End(void* clientData) {
  SetRunning(clientData, false);
  StateOf(clientData) = {};
}

void SetDuration(uint32_t duration, void* clientData) {
  StateOf(clientData).duration = duration;
  ShowIfRunning();
}

void SetValue(uint32_t value, void* clientData) {
  StateOf(clientData).value = value;
  ShowIfRunning();
}

void SetText(QSText text, void* clientData) {
  StateOf(clientData).text = Utf8Of(text);
  ShowIfRunning();
}

uint32_t GetDuration(void* clientData) { return StateOf(clientData).duration; }
uint32_t GetValue(void* clientData) { return StateOf(clientData).value; }

constexpr ProgressMonitor kMonitor = {
    .size = sizeof(ProgressMonitor),
    ENTRY(progress, Begin),
    ENTRY_NEVER_RAISES(progress, End),
    ENTRY(progress, SetDuration),
    ENTRY(progress, SetValue),
    ENTRY(progress, GetDuration),
    ENTRY(progress, GetValue),
    ENTRY(progress, SetText),
};

const ProgressMonitor* GetMonitor(void** clientData) {
  if (!Progress::Get().offered) return nullptr;
  *clientData = &Progress::Get();
  return &kMonitor;
}

}  // namespace progress
}  // namespace

constinit const ProgressOps kProgressOps = {ENTRY(progress, GetMonitor)};

}  // namespace standin
