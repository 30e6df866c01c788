#include "security/session_progress.h"

#include "auth/identity.h"
#include "host/handles.h"
#include "host/tables.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "resources/localized_strings.h"
#include "ui/progress_monitor.h"

namespace veltr {

AuthorizationProgress::~AuthorizationProgress() {
  gMorvViewUserInterfaceHFT->Defer(EndProgressMonitorDelayedProc, nullptr, 0, "session_progress.cc",
                                   "EndProgressMonitorDelayedProc");
}

void AuthorizationProgress::Begin() const {
  ProgressMonitorHelper& monitor = GetProgressMonitorHelper();
  if (!monitor.IsActive()) monitor.Begin(NewText().get(), SessionProgress::kStageCount);
  monitor.SetValue(0);
}

void SessionProgress::UserIdentified() const {
  if (!shown_) return;
  // Who had to enter an address will be asked for a password next.
  const bool signInFollows = VELTRUtils::GetUserIdDialogShown();
  ProgressMonitorHelper& monitor = GetProgressMonitorHelper();
  if (signInFollows && !monitor.IsActive()) {
    monitor.Begin(LocalizedText(IDS_PROGMON_STAGE2).get(), kStageCount);
  }
  Show(signInFollows ? IDS_PROGMON_STAGE2 : IDS_PROGMON_STAGE3, 1);
}

void SessionProgress::Show(StringId text, uint32_t stage) const {
  ProgressMonitorHelper& monitor = GetProgressMonitorHelper();
  if (!shown_ || !monitor.IsActive()) return;
  monitor.SetText(LocalizedText(text).get());
  monitor.SetValue(stage);
}

}  // namespace veltr
