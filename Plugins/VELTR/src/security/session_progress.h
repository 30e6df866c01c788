// The stages of opening a session, on the shared progress monitor.
#pragma once

#include <cstdint>

#include "resources/string_ids.h"

namespace veltr {

// Runs the monitor for one authorisation. The host ends it when it is next idle, so that the last
// stage stays up while the document appears.
class AuthorizationProgress {
 public:
  AuthorizationProgress() = default;
  AuthorizationProgress(const AuthorizationProgress&) = delete;
  AuthorizationProgress& operator=(const AuthorizationProgress&) = delete;
  ~AuthorizationProgress();

  void Begin() const;
};

// Each does nothing unless the progress is shown.
class SessionProgress {
 public:
  explicit SessionProgress(bool shown) : shown_(shown) {}

  void UserIdentified() const;
  void SessionObtained() const { Show(IDS_PROGMON_STAGE4, 3); }
  void Finished() const { Show(IDS_PROGMON_STAGE5, kStageCount); }

  static constexpr uint32_t kStageCount = 4;

 private:
  void Show(StringId text, uint32_t stage) const;

  const bool shown_;
};

}  // namespace veltr
