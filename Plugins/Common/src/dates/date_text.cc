#include "dates/date_text.h"

#include "dates/date.h"
#include "dates/date_pattern.h"
#include "dates/time_record.h"
#include "host/handles.h"
#include "host/tables.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/pd_model.h"
#include "platform/morvane/qs_extra.h"
#include "strings/dual_string.h"

namespace veltr {
namespace {

using Text = EncodedTextString;

Text::Owner FromPattern(const HostTimeRecord& record, const char* pattern) {
  Text::Owner text = Text::New(pattern, TextTag::kPdf);
  return FormatDatePattern(text.get(), record, text.get()) ? std::move(text) : nullptr;
}

Text::Owner FromHost(const HostTimeRecord& record, bool localized) {
  if (!localized) {
    char buffer[kDateStringSize];
    gMorvViewHFT->dateTexts.ToString(&record, buffer, sizeof buffer);
    return Text::New(buffer, TextTag::kPdf);
  }
  const UniqueText hostText = NewText();
  gMorvViewHFT->dateTexts.ToLocalizedText(&record, hostText.get());
  Text::Owner text = Text::NewFromHostText(hostText.get());
  Text::ConvertTo(text.get(), TextTag::kUtf16);
  return text;
}

Text::Owner FromHostWithZone(const HostTimeRecord& record, bool localized) {
  const Text::Owner zone = FromPattern(record, " Z");
  Text::Owner text = zone ? FromHost(record, localized) : nullptr;
  Text::AppendAll(text.get(), {zone.get()});
  return text;
}

HostTimeRecord InLocalTime(HostTimeRecord record) {
  if (record.offset != LocalZoneOffset()) CDate(record).GetCalendarLocal(record);
  return record;
}

Text::Owner Describe(const HostTimeRecord& record, DateKind kind, bool localized) {
  switch (kind) {
    case DateKind::kPdf: return FromPattern(record, "D:yyyymmddHHMMssZ");
    case DateKind::kDotted: return FromPattern(record, "yyyy.mm.dd HH:MM:ss Z");
    case DateKind::kHost: return FromHostWithZone(record, localized);
    case DateKind::kHostLocal: return FromHost(InLocalTime(record), localized);
    default: return FromPattern(record, "D:yyyymmddHHMMssZZ");
  }
}

// Null when there is no string.
UniqueText NewDateText(const HostTimeRecord& record, DateKind kind, bool localized) {
  const HeapPtr<char> string = DateToString(record, kind, localized);
  if (!string) return nullptr;
  const TextOps& texts = gQSExtraHFT->texts;
  return UniqueText(IsMarked(string.get())
                        ? texts.FromUnicode(string.get(), UnicodeForm::kUtf16BigEndian)
                        : texts.FromCharset(string.get(), gPDModelHFT->GetHostEncoding()));
}

}  // namespace

HeapPtr<char> DateToString(const HostTimeRecord& record, DateKind kind, bool localized) {
  return DualStrDup(Text::Bytes(Describe(record, kind, localized).get()));
}

void DateToHostText(const HostTimeRecord& record, DateKind kind, QSText text) {
  gQSExtraHFT->texts.MakeEmpty(text);
  if (const UniqueText date = NewDateText(record, kind, /*localized=*/false)) {
    gQSExtraHFT->texts.Assign(text, date.get());
  }
}

Text::Owner DateToEncodedText(const HostTimeRecord& record, DateKind kind) {
  const UniqueText date = NewDateText(record, kind, /*localized=*/true);
  return date ? Text::NewFromHostText(date.get()) : nullptr;
}

}  // namespace veltr
