#include "dates/pdf_date.h"

#include <optional>
#include <string_view>

#include "dates/date_text.h"
#include "dates/digits.h"
#include "dates/time_record.h"
#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/nox.h"
#include "strings/dual_string.h"
#include "strings/string_utils.h"
#include "text/encoded_text.h"

namespace veltr {
namespace {

using StringUtils::TakePrefix;
using Text = EncodedTextString;

struct TwoDigitField {
  int16_t HostTimeRecord::*member;
  int16_t lowest;
  int16_t highest;
};

constexpr TwoDigitField kFields[] = {
    {&HostTimeRecord::month, 1, 12},  {&HostTimeRecord::day, 1, 31},
    {&HostTimeRecord::hour, 0, 23},   {&HostTimeRecord::minute, 0, 59},
    {&HostTimeRecord::second, 0, 59},
};

constexpr int16_t kLastMillisecond = 999;
constexpr int16_t kFarthestZoneHours = 24;
constexpr int kZoneStepsPerHour = 60 / kMinutesPerZoneStep;
constexpr size_t kZoneHoursSize = sizeof("+HH'") - 1;
constexpr size_t kZoneMinutesSize = sizeof("MM'") - 1;
constexpr HostErrorCode kNoDateString = 0;

// The digits are a number of milliseconds, not a decimal fraction: ".5" is 5.
bool TakeMilliseconds(std::string_view& rest, int16_t& millisecond) {
  if (rest.size() < 2 || rest[0] != '.' || !IsAsciiDigit(rest[1])) return true;
  rest.remove_prefix(1);
  while (const std::optional<int16_t> digit = TakeDigits(rest, 1)) {
    millisecond = static_cast<int16_t>(millisecond * 10 + *digit);
    if (millisecond > kLastMillisecond) return false;
  }
  return true;
}

std::optional<int> ParseZone(std::string_view rest) {
  if (rest.starts_with('Z')) return 0;
  if (rest.size() < kZoneHoursSize) return LocalZoneOffset();

  const bool west = TakePrefix(rest, "-");
  if (!west && !TakePrefix(rest, "+")) return std::nullopt;
  const std::optional<int16_t> hours = TakeDigits(rest, 2);
  if (!hours || *hours > kFarthestZoneHours || !TakePrefix(rest, "'")) return std::nullopt;
  int offset = *hours * kZoneStepsPerHour;
  if (rest.size() >= kZoneMinutesSize) {
    const std::optional<int16_t> minutes = TakeDigits(rest, 2);
    if (!minutes || !TakePrefix(rest, "'")) return std::nullopt;
    offset += *minutes / kMinutesPerZoneStep;
  }
  return west ? -offset : offset;
}

}  // namespace

bool ParsePdfDate(const char* text, HostTimeRecord& record) {
  record = {};
  record.month = record.day = 1;
  std::string_view rest = text ? text : "";
  TakePrefix(rest, "D:");

  const std::optional<int16_t> year = TakeDigits(rest, 4);
  if (!year) return false;
  record.year = *year;
  for (const TwoDigitField& field : kFields) {
    if (rest.size() < 2) return true;
    const std::optional<int16_t> value = TakeDigits(rest, 2);
    if (!value || *value < field.lowest || *value > field.highest) return false;
    record.*field.member = *value;
    if (field.member == &HostTimeRecord::day) record.dayOfWeek = DayOfWeek(record);
  }

  if (!TakeMilliseconds(rest, record.millisecond)) return false;
  const std::optional<int> offset = ParseZone(rest);
  record.offset = static_cast<int16_t>(offset.value_or(0));
  return offset.has_value();
}

bool ReadDateEntry(NoxObjHandle dict, QSAtom key, HostTimeRecord& record) {
  return TryHostOr(false, [&] {
    if (gNoxHFT->objects.GetType(dict) != NoxType::kDict || key == kNullAtom) return false;
    const Text::Owner text = Text::NewFromNoxObject(gNoxHFT->objects.DictGet(dict, key));
    return ParsePdfDate(Text::Bytes(Text::ConvertTo(text.get(), TextTag::kPdf)), record);
  });
}

void WriteDateEntry(NoxObjHandle dict, QSAtom key, const HostTimeRecord* record) {
  const NoxObjectOps& objects = gNoxHFT->objects;
  if (!record) return objects.DictRemove(dict, key);
  const HeapPtr<char> date = DateToString(*record, DateKind::kPdf, /*localized=*/false);
  if (!date) RaiseHostError(kNoDateString);
  objects.DictPut(dict, key,
                  objects.NewString(objects.GetDocument(dict), /*indirect=*/false, date.get(),
                                    DualStrLen(date.get())));
}

}  // namespace veltr
