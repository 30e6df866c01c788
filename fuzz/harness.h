// What the fuzzers share. Each defines Fuzz, and states its properties with REQUIRE.
#pragma once

#include <charconv>
#include <string_view>

namespace fuzz {

// Runs one input. An exception that leaves it is a finding.
void Fuzz(std::string_view input);

[[noreturn]] void Fail(const char* file, int line, const char* property);

// Cuts off, and answers, the text before the first `separator`, which goes too; all of the text
// when there is none.
std::string_view TakeField(std::string_view& text, char separator);

// The decimal number that `text` begins with; 0 for none.
template <typename Number>
Number NumberIn(std::string_view text) {
  Number number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace fuzz

#define REQUIRE(...) ((__VA_ARGS__) ? void() : ::fuzz::Fail(__FILE__, __LINE__, #__VA_ARGS__))
