#include "ui/win/windows_version.h"

#include <windows.h>

#include <initializer_list>

namespace veltr {

bool IsWindowsVersionAtLeast(uint16_t major, uint16_t minor, uint16_t servicePack) {
  OSVERSIONINFOEXW wanted{};
  wanted.dwOSVersionInfoSize = sizeof(wanted);
  wanted.dwMajorVersion = major;
  wanted.dwMinorVersion = minor;
  wanted.wServicePackMajor = servicePack;

  DWORD fields = 0;
  DWORDLONG conditions = 0;
  for (const DWORD field : {VER_MAJORVERSION, VER_MINORVERSION, VER_SERVICEPACKMAJOR}) {
    fields |= field;
    conditions = VerSetConditionMask(conditions, field, VER_GREATER_EQUAL);
  }
  return VerifyVersionInfoW(&wanted, fields, conditions) != FALSE;
}

bool IsWindowsNT4OrLater() { return IsWindowsVersionAtLeast(4, 0, 0); }

int32_t WindowsVersionLevel() {
  constexpr int32_t kLevelNT4 = 3;
  return IsWindowsNT4OrLater() ? kLevelNT4 : 0;
}

}  // namespace veltr
