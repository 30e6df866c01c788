#include "dates/date_pattern.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dates/time_record.h"
#include "strings/bounded_format.h"

namespace veltr {
namespace {

using Text = EncodedTextString;

constexpr std::u32string_view kPatternLetters = U"ymdHhMstZzj";
constexpr int kNoon = 12;

template <typename... Values>
std::string Print(const char* format, Values... values) {
  char text[32];
  FormatWhole(text, format, values...);
  return text;
}

std::string Number(int value, size_t run, const char* shortFormat) {
  return run > 2 ? "" : Print(run == 1 ? shortFormat : "%02d", value);
}

std::string Year(int year, size_t run) {
  if (run == 4) return Print("%04d", year);
  return run == 2 ? Print("%02d", year % 100) : "";
}

int OnTwelveHourClock(int hour) {
  if (hour == 0) return kNoon;
  return hour > kNoon ? hour - kNoon : hour;
}

std::string Zone(int offset, const char* format) {
  if (offset == 0) return "Z";
  const int minutes = std::abs(offset) * kMinutesPerZoneStep;
  return Print(format, offset < 0 ? '-' : '+', minutes / kMinutesPerHour,
               minutes % kMinutesPerHour);
}

// What a run of one letter stands for. `rest` is the pattern behind it.
std::string Field(const HostTimeRecord& record, char32_t letter, size_t run,
                  std::u32string_view rest) {
  switch (letter) {
    case 'y': return Year(record.year, run);
    case 'm': return Number(record.month, run, "%d");
    case 'd': return Number(record.day, run, "%d");
    case 'H': return Number(record.hour, run, "%2d");
    case 'h': return Number(OnTwelveHourClock(record.hour), run, "%d");
    case 'M': return Number(record.minute, run, "%2d");
    case 's': return Number(record.second, run, "%2d");
    case 't': return run > 2 ? "" : std::string(record.hour < kNoon ? "am" : "pm", run);
    case 'z': return run > 1 ? "" : Zone(record.offset, "%c%02d%02d");
    case 'Z':
      if (run != 2 && !rest.starts_with(U'z') && record.offset == LocalZoneOffset()) return "";
      return Zone(record.offset, "%c%02d'%02d'");
    default: return "";
  }
}

std::u32string Expand(const HostTimeRecord& record, std::u32string_view pattern) {
  std::u32string result;
  while (!pattern.empty()) {
    const char32_t first = pattern.front();
    if (kPatternLetters.find(first) != std::u32string_view::npos) {
      const size_t run = std::min(pattern.find_first_not_of(first), pattern.size());
      pattern.remove_prefix(run);
      const std::string field = Field(record, first, run, pattern);
      result.append(field.begin(), field.end());
    } else {
      if (first == '\\') pattern.remove_prefix(1);
      if (pattern.empty()) break;
      result += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return result;
}

}  // namespace

Text* FormatDatePattern(Text* out, const HostTimeRecord& record, const Text* pattern) {
  // Only in UTF-16 is a character written back as it was read.
  const Text::Owner text = Text::CopyAs(pattern, TextTag::kUtf16);
  if (!out || !text) return nullptr;
  std::u32string characters;
  uint32_t character = 0;
  for (int32_t at = Text::FirstCharOffset(text.get());
       Text::NextChar(text.get(), &character, &at);) {
    characters += static_cast<char32_t>(character);
  }

  Text::Clear(text.get());
  for (const char32_t each : Expand(record, characters)) Text::AppendChar(text.get(), each);
  return Text::Assign(out, Text::ConvertTo(text.get(), out->tag));
}

}  // namespace veltr
