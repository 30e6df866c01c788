// Conversions to 32-bit integers. A value beyond their range gives the nearest one within it.
#pragma once

#include <cstdint>

namespace veltr {

// As atoi and atol, whose results are alike on Windows. Null raises kHostErrBadParameter.
int32_t StrToIntOrRaise(const char* text);
int32_t StrToLongOrRaise(const char* text);

// NaN gives 0.
int32_t FloorToInt(double value);
int32_t CeilToInt(double value);
int32_t RoundToInt(double value);  // A half goes toward zero.

}  // namespace veltr
