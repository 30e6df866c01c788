#include "diagnostics/assertion.h"

#include "platform/os/system.h"
#include "strings/bounded_format.h"

namespace veltr {
namespace {

constexpr size_t kReportSize = 258;

AssertHook gAssertHook = nullptr;

}  // namespace

void SetAssertHook(AssertHook hook) { gAssertHook = hook; }

void AssertFailed(const char* expression, const char* file, uint16_t line) {
  if (gAssertHook) return gAssertHook(file, line);
  char report[kReportSize];
  BoundedFormat(report, sizeof(report), "%s(%d) - Assert %s", file, line, expression);
  os::WriteDebuggerOutput(report);
  os::BreakIntoDebugger();
}

}  // namespace veltr
