#include "json/json_parser.h"

#include <utf8.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

#include "json/escapes.h"
#include "strings/characters.h"

namespace veltr {
namespace {

// True when all of `text` is a number that `value` can hold.
template <typename Number, typename... Base>
bool ReadNumber(std::string_view text, Number& value, Base... base) {
  const char* const end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, value, base...);
  return result.ec == std::errc() && result.ptr == end;
}

// `digits`, which may be signed, times ten to the `exponent`; nothing when that leaves 64 bits.
std::optional<int64_t> ScaledInteger(std::string_view digits, std::string_view exponent) {
  using Limits = std::numeric_limits<int64_t>;
  int64_t value = 0;
  uint32_t zeros = 0;
  if (!ReadNumber(digits, value)) return std::nullopt;
  if (value == 0 || exponent.empty()) return value;
  if (!ReadNumber(exponent, zeros)) return std::nullopt;
  for (; zeros > 0; --zeros) {
    if (value > Limits::max() / 10 || value < Limits::min() / 10) return std::nullopt;
    value *= 10;
  }
  return value;
}

int LeadingOnes(char byte) { return std::countl_one(static_cast<uint8_t>(byte)); }

}  // namespace

JsonParser::JsonParser(std::string_view text, JsonParseOption option)
    : text_(text), option_(option) {
  valid_ = JsonParseValue(*root_, 0);
}

// `depth` counts the objects and arrays around the value.
bool JsonParser::JsonParseValue(JSONValue& value, int depth) {
  const auto setIf = [&value](bool parsed, auto payload) {
    if (parsed) value.Set(std::move(payload));
    return parsed;
  };
  SkipSpace();
  const char first = Peek();
  switch (first) {
    case '{': return depth < kJsonMaxDepth && ParseMembers(value.Set(JsonObject()), depth + 1);
    case '[': return depth < kJsonMaxDepth && ParseElements(value.Set(JsonArray()), depth + 1);
    case 't': return setIf(Take("true"), true);
    case 'f': return setIf(Take("false"), false);
    case 'n': return setIf(Take("null"), nullptr);
    case '"': {
      std::string text;
      const bool parsed = JsonParseString(text);
      return setIf(parsed, std::move(text));
    }
    default: {
      const bool isNumber = first == '-' || first == '.' || IsAsciiDigit(first);
      return !isNumber || JsonParseNumber(value);
    }
  }
}

bool JsonParser::ParseMembers(JsonObject& members, int depth) {
  Take("{");
  SkipSpace();
  if (Take("}")) return true;
  do {
    std::string name;
    SkipSpace();
    if (!JsonParseString(name)) return false;
    SkipSpace();
    if (!Take(":")) return false;
    const auto member = std::make_shared<JSONValue>();
    members.try_emplace(std::move(name), member);
    if (!JsonParseValue(*member, depth)) return false;
    SkipSpace();
  } while (Take(","));
  return Take("}");
}

bool JsonParser::ParseElements(JsonArray& elements, int depth) {
  Take("[");
  SkipSpace();
  if (Take("]")) return true;
  do {
    if (Rest().empty()) return false;
    if (!JsonParseValue(*elements.emplace_back(std::make_shared<JSONValue>()), depth)) return false;
    SkipSpace();
  } while (Take(","));
  return Take("]");
}

bool JsonParser::JsonParseNumber(JSONValue& value) {
  const size_t start = position_;
  const auto readSoFar = [&] { return text_.substr(start, position_ - start); };
  const bool isNegative = Take("-");
  const std::string_view digits = TakeDigits();
  if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return false;
  const std::string_view integerText = readSoFar();

  const bool hasFraction = Take(".");
  if (hasFraction && TakeDigits().empty()) return false;

  bool scalesDown = false;
  std::string_view exponent;
  if (Take("e") || Take("E")) {
    scalesDown = !Take("+") && Take("-");
    exponent = TakeDigits();
    if (exponent.empty()) return false;
  }

  if (!hasFraction && !scalesDown) {
    if (const std::optional<int64_t> integer = ScaledInteger(integerText, exponent)) {
      value.Set(*integer);
      return true;
    }
  }
  double real = isNegative ? -0.0 : 0.0;  // What a number that is too small comes to.
  if (!ReadNumber(readSoFar(), real) && !scalesDown) return false;
  value.Set(real);
  return true;
}

bool JsonParser::JsonParseString(std::string& out) {
  if (!Take("\"")) return false;
  while (!IsJsonControl(Peek())) {
    const char byte = text_[position_++];
    if (byte == '"') return true;
    if (byte != '\\') {
      out += byte;
    } else if (!JsonParseEscape(out)) {
      return false;
    }
  }
  return false;
}

bool JsonParser::JsonParseEscape(std::string& out) {
  if (Take("u")) return ParseCodeUnit(out);
  if (option_ != JsonParseOption::kPlain && Take("\\/")) {
    out += '/';
    return true;
  }
  const size_t index = kJsonEscapeLetters.find(Peek());
  if (index == std::string_view::npos) return false;
  out += kJsonEscapedBytes[index];
  ++position_;
  return true;
}

bool JsonParser::ParseCodeUnit(std::string& out) {
  constexpr size_t kDigits = 4;
  const std::string_view digits = Rest().substr(0, kDigits);
  uint16_t unit = 0;
  if (digits.size() < kDigits || !ReadNumber(digits, unit, 16)) return false;
  position_ += kDigits;
  utf8::unchecked::append(unit, std::back_inserter(out));
  return true;
}

bool JsonParser::Take(std::string_view expected) {
  if (!Rest().starts_with(expected)) return false;
  position_ += expected.size();
  return true;
}

std::string_view JsonParser::TakeDigits() {
  const size_t start = position_;
  while (IsAsciiDigit(Peek())) ++position_;
  return text_.substr(start, position_ - start);
}

void JsonParser::SkipSpace() {
  while (IsCSpace(Peek())) position_ = JsonSkipChar(text_, position_);
}

size_t JsonSkipChar(std::string_view text, size_t position) {
  constexpr size_t kLongestSequence = 4;
  if (position >= text.size()) return position;
  // The leading ones of a byte: none in ASCII, one in a continuation, else the sequence's length.
  const auto length = static_cast<size_t>(LeadingOnes(text[position]));
  if (length == 0) return position + 1;
  if (length == 1 || length > kLongestSequence || length > text.size() - position) return position;
  const std::string_view tail = text.substr(position + 1, length - 1);
  const auto continues = [](char byte) { return LeadingOnes(byte) == 1; };
  return std::all_of(tail.begin(), tail.end(), continues) ? position + length : position;
}

}  // namespace veltr
