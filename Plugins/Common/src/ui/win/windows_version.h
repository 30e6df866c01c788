#pragma once

#include <cstdint>

namespace veltr {

bool IsWindowsVersionAtLeast(uint16_t major, uint16_t minor, uint16_t servicePack);
bool IsWindowsNT4OrLater();

// 3 from Windows NT 4 on, 0 before.
int32_t WindowsVersionLevel();

}  // namespace veltr
