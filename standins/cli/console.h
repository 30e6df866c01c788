// The person at the other end of the standard streams.
#pragma once

#include <string>
#include <string_view>

#include "standins/host/ui/progress.h"

namespace standin::cli {

// Without line breaks, and without control characters, which a document could aim at a terminal.
std::string OneLine(std::string_view text);

// One line on standard error.
void Tell(std::string_view message);

// Whether somebody is there to answer.
bool CanAsk();
// Empty at the end of the input.
std::string Ask(std::string_view question);

bool CanShowProgress();
void ShowProgress(const ProgressState& state);

}  // namespace standin::cli
