// What the log tells of the label policy, once in a process each.
#pragma once

#include <string>

namespace veltr {

void LogMandatoryLabelingStatus();
// Asks the services for the labels, if the log is on.
void LogDefaultLabelDetails(const std::string& labelId);

}  // namespace veltr
