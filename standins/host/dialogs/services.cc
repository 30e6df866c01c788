/*
 * Does the application's part for a dialog and records it in the single DialogServices object,
 * where the state can be read afterwards. Wrappers are lent out by New and taken back by Release;
 * in between, the other procedures mostly set marks on the record. Modal states are counted per
 * document, so each beginning needs its own end. The toolkit becomes ready in two steps,
 * StartToolkit and then StartToolkitTheme.
 */
#include "standins/host/dialogs/services.h"

#include "platform/os/window.h"
#include "standins/host/core/configuration.h"
#include "standins/host/core/events.h"
#include "standins/host/dialogs/handles.h"

namespace standin {
namespace {

// From the top left corner of the screen.
constexpr int32_t kNewWindowOffset = 40;

DialogServices& Services() { return DialogServices::Get(); }

namespace wrappers {

constexpr char kName[] = "windowWrappers";

WindowWrapper New(Modality modality, uint32_t flags, WindowWrapper /*owner*/, ExtensionId extension,
                  HostWindow window) {
  if (!extension) Misuse("a window wrapper was made without an extension");
  Gate::Get().Allocate();
  return Services().wrappers.Lend(
      std::make_unique<WindowWrapperRec>(WindowWrapperRec{modality, flags, window}));
}

void Release(WindowWrapper wrapper) {
  // The front wrapper is a bare pointer, so it must be cleared before the record is taken back.
  if (Services().frontWrapper == wrapper) Services().frontWrapper = nullptr;
  Services().wrappers.TakeBack(wrapper);
}

// Only the mark changes here and in Hide; the window itself is not touched.
void Show(WindowWrapper wrapper) { Require(wrapper).shown = true; }
void Hide(WindowWrapper wrapper) { Require(wrapper).shown = false; }

// Moves the window to the offset and keeps its size: {100, 100, 400, 300} becomes {40, 40, 340,
// 240}. Without bounds from the system, only the mark is set.
void Place(WindowWrapper wrapper) {
  Require(wrapper).placedByHost = true;
  if (const auto old = os::WindowBounds(wrapper->window)) {
    os::SetWindowBounds(wrapper->window, {kNewWindowOffset, kNewWindowOffset,
                                          kNewWindowOffset + old->right - old->left,
                                          kNewWindowOffset + old->bottom - old->top});
  }
}

void BringToFront(WindowWrapper wrapper) { Services().frontWrapper = &Require(wrapper); }

}  // namespace wrappers

namespace assistance {

constexpr char kName[] = "assistance";

// A null topic is recorded as an empty string, so that the call still counts.
void ShowHelp(uint32_t /*flags*/, const char* topic) {
  Services().helpShown.emplace_back(topic ? topic : "");
}

// The client data is the address of the flag itself, not a copy, so a cancellation requested later
// is seen at the next poll. The caller must hand that pointer back to the procedure.
CancelProc GetCancelProc(void** clientData) {
  *clientData = &Services().cancelRequested;
  return [](void* requested) -> QSBool { return *static_cast<bool*>(requested); };
}

}  // namespace assistance

namespace services {

constexpr char kName[] = "dialogServices";

QSBool IsToolkitReady() { return Services().toolkitReady; }
void StartToolkit() { Services().toolkitStarted = true; }
// Has no effect on readiness unless StartToolkit came first; called too early, it leaves the
// toolkit not ready.
void StartToolkitTheme() { Services().toolkitReady = Services().toolkitStarted; }

void SetDockable(WindowWrapper wrapper, QSBool dockable) { Require(wrapper).dockable = dockable; }

void BeginModal(WindowWrapper wrapper, ViewDoc document) {
  // Only a wrapper made as modal may block a document, and the check comes before anything is
  // recorded.
  if (Require(wrapper).modality != Modality::kModal) throw HostError(kHostErrBadParameter);
  Services().blockedDocuments.insert(document);
}

// Takes out one occurrence only. After two beginnings for the same document, one end leaves it
// blocked once.
void EndModal(ViewDoc document) {
  if (!Services().blockedDocuments.extract(document))
    Misuse("a modal state ended that never began");
}

QSBool UsesSandboxedDialogs() { return Services().sandboxedDialogs; }

void Enable(HostWindow /*dialog*/, uint8_t enable) { Services().outerWindowsEnabled = enable; }

// Null tells the caller that there is no sandbox. The table is static, so its address stays good
// after the return.
const SandboxWindows* GetSandboxWindows() {
  static constexpr SandboxWindows kWindows = {ENTRY_NEVER_RAISES(services, Enable)};
  return Configuration::Get().sandboxed ? &kWindows : nullptr;
}

QSBool IsDpiAware() { return true; }
QSBool ScalesSystemControls() { return Services().scalesControls; }
QSBool IsRightToLeft() { return Services().rightToLeft; }

void RecordAnalytics(const char* category, const char* action, const char* label) {
  kEventOps.Record(category, action, label);
}

}  // namespace services
}  // namespace

constinit const WindowWrapperOps kWindowWrapperOps = {
    ENTRY(wrappers, New),   ENTRY_NEVER_RAISES(wrappers, Release),
    ENTRY(wrappers, Show),  ENTRY(wrappers, Hide),
    ENTRY(wrappers, Place), ENTRY(wrappers, BringToFront),
};

constinit const AssistanceOps kAssistanceOps = {ENTRY(assistance, ShowHelp),
                                                ENTRY(assistance, GetCancelProc)};

constinit const DialogServiceOps kDialogServiceOps = {
    ENTRY(services, IsToolkitReady),       ENTRY(services, StartToolkit),
    ENTRY(services, StartToolkitTheme),    ENTRY(services, SetDockable),
    ENTRY(services, BeginModal),           ENTRY_NEVER_RAISES(services, EndModal),
    ENTRY(services, UsesSandboxedDialogs), ENTRY_NEVER_RAISES(services, GetSandboxWindows),
    ENTRY(services, IsDpiAware),           ENTRY(services, ScalesSystemControls),
    ENTRY(services, IsRightToLeft),        ENTRY_NEVER_RAISES(services, RecordAnalytics),
};

}  // namespace standin
