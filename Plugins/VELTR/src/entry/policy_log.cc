/*
 * Writes the state of the label policy to the log, with a static flag in each function to stop
 * repeats. The report on the default label fetches the whole label list through the services and
 * picks out one entry by its id. A failed fetch or an id that is not in the list ends as a log
 * line, not as an error for the caller.
 */
#include "entry/policy_log.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/log.h"
#include "frontend/services.h"
#include "host/frame.h"

namespace veltr {

void LogMandatoryLabelingStatus() {
  static bool logged = false;
  if (std::exchange(logged, true)) return;
  WriteLogLine(
      "LogMandatoryLabelingStatus: Mandatory labeling is ON; label deletion will be blocked by "
      "policy.");
}

void LogDefaultLabelDetails(const std::string& labelId) {
  static bool logged = false;
  // The order matters: while the log is off the flag stays unset, so a later call can still
  // report. Once set, it stays set even if the fetch below fails, so that is not tried again.
  if (!IsLoggingEnabled() || std::exchange(logged, true)) return;

  if (labelId.empty()) {
    return WriteLogLine(
        "LogDefaultLabelDetails: mandatory labeling is ON but no default label is configured.");
  }
  WriteLogLine("LogDefaultLabelDetails: default label is configured (labelID=", labelId,
               "). Fetching details.");

  std::vector<LabelInfo> labels;
  int32_t failed = 0;
  // An exception may leave the code at 0, which would pass for success, so it becomes 1.
  if (!Contain([&] { VELTRServices::GetSensitivityLabelsData(labels, failed); })) failed = 1;
  if (failed) {
    return WriteLogLine("LogDefaultLabelDetails: failed to fetch label details (errorCode=", failed,
                        ").");
  }

  const auto label = std::find_if(labels.begin(), labels.end(),
                                  [&](const LabelInfo& info) { return info.id == labelId; });
  if (label == labels.end()) {
    return WriteLogLine(
        "LogDefaultLabelDetails: default label details not found in the list of all labels.");
  }
  WriteLogLine("LogDefaultLabelDetails: default label details - labelID=", label->id,
               ", name=", label->name, ", description=", label->description,
               ", sensitivity=", label->sensitivity,
               ", hasParent=", label->hasParent ? "true" : "false", ".");
}

}  // namespace veltr
