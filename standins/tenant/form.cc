#include "standins/tenant/form.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace standin {
namespace {

constexpr std::string_view kUnreserved =
    "*-._~0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

std::optional<std::string> Unescape(std::string_view text) {
  constexpr size_t kEscapeDigits = 2;
  constexpr int kHexadecimal = 16;
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      const std::string_view digits = text.substr(i + 1, kEscapeDigits);
      const char* const end = digits.data() + digits.size();
      uint8_t byte = 0;
      if (digits.size() != kEscapeDigits ||
          std::from_chars(digits.data(), end, byte, kHexadecimal).ptr != end) {
        return std::nullopt;
      }
      plain += static_cast<char>(byte);
      i += kEscapeDigits;
    } else if (text[i] == '+') {
      plain += ' ';
    } else if (kUnreserved.find(text[i]) != std::string_view::npos) {
      plain += text[i];
    } else {
      return std::nullopt;
    }
  }
  return plain;
}

}  // namespace

std::optional<Form> ParseForm(std::string_view body) {
  Form form;
  for (size_t start = 0; start <= body.size();) {
    const size_t end = std::min(body.find('&', start), body.size());
    const std::string_view field = body.substr(start, end - start);
    const size_t equals = field.find('=');
    if (equals == 0 || equals == std::string_view::npos) return std::nullopt;

    const std::optional<std::string> name = Unescape(field.substr(0, equals));
    const std::optional<std::string> value = Unescape(field.substr(equals + 1));
    if (!name || !value || !form.emplace(*name, *value).second) return std::nullopt;
    start = end + 1;
  }
  return form;
}

}  // namespace standin
