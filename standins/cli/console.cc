/*
 * Talks to the person on the terminal. Messages, questions and progress go to standard error,
 * which leaves standard output to the command's result. A progress line has no line break, so
 * `gProgressIsShown` records that one is standing and the next writer wipes it first.
 */
#include "standins/cli/console.h"

#include <unistd.h>

#include <cctype>
#include <iostream>
#include <utility>

namespace standin::cli {
namespace {

bool gProgressIsShown = false;

void ClearProgress() {
  if (std::exchange(gProgressIsShown, false)) std::cerr << "\r\033[K";
}

}  // namespace

// A space is added only once text follows a gap, so "\ta\n b " becomes "a b", with nothing at
// either end.
std::string OneLine(std::string_view text) {
  std::string line;
  bool inGap = false;
  for (const char c : text) {
    const bool isGap = c == ' ' || std::iscntrl(static_cast<unsigned char>(c));
    if (!isGap && inGap && !line.empty()) line += ' ';
    if (!isGap) line += c;
    inGap = isGap;
  }
  return line;
}

void Tell(std::string_view message) {
  ClearProgress();
  std::cerr << "morvane: " + OneLine(message) + "\n";
}

bool CanAsk() { return isatty(STDIN_FILENO) && isatty(STDERR_FILENO); }

std::string Ask(std::string_view question) {
  ClearProgress();
  std::cerr << question << " ";
  std::string answer;
  std::getline(std::cin, answer);
  return OneLine(answer);
}

bool CanShowProgress() { return isatty(STDERR_FILENO); }

void ShowProgress(const ProgressState& state) {
  ClearProgress();
  if (!state.running) return;
  std::cerr << "[" << state.value << "/" << state.duration << "] " << OneLine(state.text);
  gProgressIsShown = true;
}

}  // namespace standin::cli
