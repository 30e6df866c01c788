// The diagnostic log, "veltrLog.txt" in the local storage folder. [any thread]
//
// No token, request body or token response may ever be passed to it.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace veltr {

// The preference "EnableLogging", as it was on the first call.
bool IsLoggingEnabled();

namespace log_detail {

void AppendLine(std::string_view message);

template <typename Piece>
void AppendPiece(std::string& message, const Piece& piece) {
  if constexpr (std::is_arithmetic_v<Piece>) {
    message += std::to_string(piece);
  } else {
    message += piece;
  }
}

}  // namespace log_detail

// Writes texts and numbers, joined, as one line: line breaks of any kind, other controls and bytes
// that are no UTF-8 are escaped, so a value from outside cannot pose as a line of ours; other text
// stays readable. Costs next to nothing while logging is off.
template <typename... Pieces>
void WriteLogLine(const Pieces&... pieces) noexcept {
  try {
    if (!IsLoggingEnabled()) return;
    std::string message;
    (log_detail::AppendPiece(message, pieces), ...);
    log_detail::AppendLine(message);
  } catch (...) {
    // A lost line must not fail the work that it tells of.
  }
}

}  // namespace veltr
