/*
 * Helpers that the trials share: a check that throws, and large content made on first use and then
 * kept.
 */
#include "bench/experiment.h"

#include <stdexcept>

#include "platform/os/module.h"
#include "tests/support/running_plugin.h"

namespace bench {

void Require(bool condition, const char* failure) {
  if (!condition) throw std::runtime_error(failure);
}

const std::string& LargeContent() {
  static const std::string content = test::Noise(256 * kMiB);
  return content;
}

// Only the last part of the path changes: /x/bench becomes /x/morvane.
std::filesystem::path ProgramBesideOurs(const std::string& name) {
  return os::ModulePath(os::ExecutableModule()).replace_filename(name);
}

}  // namespace bench
