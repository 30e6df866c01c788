#include "standins/host/values/dates.h"

#include "platform/os/system.h"
#include "standins/host/core/heap.h"
#include "standins/host/gate.h"

namespace standin {
namespace {

namespace dates {

constexpr char kName[] = "dates";

QSDate New() {
  Gate::Get().Allocate();
  return Dates::Get().loans.Lend(std::make_unique<QSDateRec>());
}

void Destroy(QSDate date) { Dates::Get().loans.TakeBack(date); }
void SetToNow(QSDate date) { date->time = std::time(nullptr); }

char* ToString(QSDate date, DateFormat format) {
  const std::optional<std::tm> fields = os::UniversalTime(date->time);
  if (!fields || format != DateFormat::kPdf) throw HostError(kHostErrBadParameter);
  char text[32];
  return Heap::Get().LendCopy({text, std::strftime(text, sizeof(text), "D:%Y%m%d%H%M%SZ", &*fields)});
}

}  // namespace dates
}  // namespace

constinit const DateOps kDateOps = {
    ENTRY(dates, New),
    ENTRY_NEVER_RAISES(dates, Destroy),
    ENTRY(dates, SetToNow),
    ENTRY(dates, ToString),
};

}  // namespace standin
