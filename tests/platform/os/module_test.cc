#include "platform/os/module.h"

#include <gtest/gtest.h>

namespace os {
namespace {

TEST(Module, FindsResourcesByIdAndByNameWithinTheirType) {
  ModuleHandle self = ExecutableModule();
  EXPECT_EQ(FindModuleResource(self, "RCDATA", "7"), "sample");
  EXPECT_EQ(FindModuleResource(self, "PNGI", "SAMPLEn.png"), "sample");
  EXPECT_EQ(FindModuleResource(self, "PNGI", "7"), std::nullopt);
  EXPECT_EQ(FindModuleResource(nullptr, "RCDATA", "7"), std::nullopt);
}

TEST(Module, KnowsItsFile) {
  EXPECT_EQ(ModulePath(ExecutableModule()).filename(), ProgramFileName("os_test"));
}

TEST(Module, AMissingLibraryIsAnError) {
  EXPECT_THROW(SharedLibrary{LibraryFileName("missing")}, std::runtime_error);
}

}  // namespace
}  // namespace os
