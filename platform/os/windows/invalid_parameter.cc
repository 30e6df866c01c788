#include "platform/os/invalid_parameter.h"

#include <cerrno>
#include <cstdlib>

namespace os {
namespace {

// To the runtime, a null handler means "end the process".
void Ignore(const wchar_t*, const wchar_t*, const wchar_t*, uint32_t, uintptr_t) {}

}  // namespace

void InstallInvalidParameterHandler(InvalidParameterHandler handler) {
  _set_invalid_parameter_handler(handler ? handler : Ignore);
}

void ReportInvalidParameter(int error) {
  errno = error;
  if (const auto handler = _get_invalid_parameter_handler()) {
    handler(nullptr, nullptr, nullptr, 0, 0);
  }
}

}  // namespace os
