#include "standins/host/values/fixed.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "standins/host/gate.h"

namespace standin {
namespace {

// a x + b y + offset, rounded once.
QSFixed Combine(QSFixed a, QSFixed x, QSFixed b, QSFixed y, QSFixed offset = 0) {
  return ToFixed(FromFixed(a) * FromFixed(x) + FromFixed(b) * FromFixed(y) + FromFixed(offset));
}

namespace fixed {

constexpr char kName[] = "fixed";

QSFixed Multiply(QSFixed a, QSFixed b) { return Combine(a, b, 0, 0); }

QSFixed Divide(QSFixed a, QSFixed b) {
  if (b == 0) throw HostError(kHostErrBadParameter);
  return ToFixed(FromFixed(a) / FromFixed(b));
}

constexpr auto& FromFloat = ToFixed;
constexpr auto& ToFloat = FromFixed;

void ToText(QSFixed value, char* buffer, size_t size, uint32_t decimals) {
  constexpr uint32_t kExactDecimals = 16;
  char digits[32];
  std::snprintf(digits, sizeof(digits), "%#.*f",
                static_cast<int>(std::min(decimals, kExactDecimals)), FromFixed(value));
  std::string text = digits;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  std::snprintf(buffer, size, "%s", text == "-0" ? "0" : text.c_str());
}

void Concatenate(FixedMatrix* result, const FixedMatrix* first, const FixedMatrix* second) {
  const FixedMatrix m = *first;
  const FixedMatrix n = *second;
  *result = {Combine(m.a, n.a, m.b, n.c),      Combine(m.a, n.b, m.b, n.d),
             Combine(m.c, n.a, m.d, n.c),      Combine(m.c, n.b, m.d, n.d),
             Combine(m.e, n.a, m.f, n.c, n.e), Combine(m.e, n.b, m.f, n.d, n.f)};
}

FixedPoint* Transform(const FixedPoint* source, const FixedMatrix* matrix,
                      FixedPoint* destination) {
  const auto [x, y] = *source;
  *destination = {Combine(matrix->a, x, matrix->c, y, matrix->e),
                  Combine(matrix->b, x, matrix->d, y, matrix->f)};
  return destination;
}

}  // namespace fixed
}  // namespace

constinit const FixedOps kFixedOps = {
    ENTRY(fixed, Multiply),  ENTRY(fixed, Divide), ENTRY(fixed, FromFloat),
    ENTRY(fixed, ToFloat),   ENTRY(fixed, ToText), ENTRY(fixed, Concatenate),
    ENTRY(fixed, Transform),
};

QSFixed ToFixed(double value) {
  using Limits = std::numeric_limits<QSFixed>;
  if (std::isnan(value)) return 0;
  return static_cast<QSFixed>(
      std::clamp<double>(std::round(value * kFixedOne), Limits::min(), Limits::max()));
}

double FromFixed(QSFixed value) { return static_cast<double>(value) / kFixedOne; }

}  // namespace standin
