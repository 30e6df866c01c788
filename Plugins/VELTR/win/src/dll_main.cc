#include <windows.h>

#include "host/tables.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) {
    DisableThreadLibraryCalls(module);
    veltr::gPluginModule = module;
  }
  return TRUE;
}
