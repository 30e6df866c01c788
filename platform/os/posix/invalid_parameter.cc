#include "platform/os/invalid_parameter.h"

#include <atomic>
#include <cerrno>

namespace os {
namespace {

std::atomic<InvalidParameterHandler> gHandler = nullptr;

}  // namespace

void InstallInvalidParameterHandler(InvalidParameterHandler handler) { gHandler = handler; }

void ReportInvalidParameter(int error) {
  errno = error;
  if (const InvalidParameterHandler handler = gHandler) handler(nullptr, nullptr, nullptr, 0, 0);
}

}  // namespace os
