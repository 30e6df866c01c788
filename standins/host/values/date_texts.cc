#include "standins/host/values/date_texts.h"

#include <cstdio>

#include "standins/host/core/configuration.h"
#include "standins/host/gate.h"
#include "standins/host/values/texts.h"

namespace standin {
namespace {

namespace date_texts {

constexpr char kName[] = "date_texts";

void ToString(const HostTimeRecord* r, char* buffer, uint32_t size) {
  std::snprintf(buffer, size, "%04d-%02d-%02d %02d:%02d:%02d", r->year, r->month, r->day, r->hour,
                r->minute, r->second);
}

void ToLocalizedText(const HostTimeRecord* r, QSText text) {
  const std::string& language = Configuration::Get().language;
  char bytes[kDateStringSize];
  const auto print = [&](const char* format, int first, int second, int third) {
    std::snprintf(bytes, sizeof(bytes), format, first, second, third);
    return FromUtf8(bytes);
  };
  std::u16string& units = UnitsOf(text);
  if (language == "JPN") {
    units = print("%d年%d月%d日", r->year, r->month, r->day);
  } else if (language == "DEU") {
    units = print("%02d.%02d.%d", r->day, r->month, r->year);
  } else {
    units = print("%d/%d/%d", r->month, r->day, r->year);
  }
  units += print(" %02d:%02d:%02d", r->hour, r->minute, r->second);
}

}  // namespace date_texts
}  // namespace

constinit const DateTextOps kDateTextOps = {
    ENTRY(date_texts, ToString),
    ENTRY(date_texts, ToLocalizedText),
};

}  // namespace standin
