/*
 * Turns text and doubles into int32_t, with one template doing the clamping for both 64-bit
 * integers and floating point.
 */
#include "strings/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "strings/units.h"

namespace veltr {
namespace {

template <typename Number>
int32_t Saturate(Number value) {
  using Limits = std::numeric_limits<int32_t>;
  // NaN passes through clamp unchanged, and casting it would be undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::clamp<Number>(value, Limits::min(), Limits::max()));
}

}  // namespace

int32_t StrToIntOrRaise(const char* text) {
  units::Require(text);
  // strtoll itself stops at the 64-bit limits, so longer numbers still clamp to the right end.
  return Saturate(std::strtoll(text, nullptr, 10));
}

int32_t StrToLongOrRaise(const char* text) { return StrToIntOrRaise(text); }

int32_t FloorToInt(double value) { return Saturate(std::floor(value)); }

int32_t CeilToInt(double value) { return Saturate(std::ceil(value)); }

int32_t RoundToInt(double value) {
  // 2.5 becomes ceil(2.0), which is 2, and 2.6 becomes ceil(2.1), which is 3; -2.5 gives -2.
  return value < 0 ? FloorToInt(value + 0.5) : CeilToInt(value - 0.5);
}

}  // namespace veltr
