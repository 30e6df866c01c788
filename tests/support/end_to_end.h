#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "standins/host/documents/storage.h"
#include "standins/tenant/tenant_store.h"
#include "tests/support/running_plugin.h"
#include "tests/support/temp_folder.h"

namespace test {

// The modes that every end-to-end suite runs in.
inline constexpr Mode kModes[] = {Mode::kInProcess, Mode::kSandboxed};

void PrintTo(Mode mode, std::ostream* out);

// Users take turns at one machine. A run fails the test when it leaves anything of the host's
// behind. Derive a suite from it, and instantiate that with RUN_IN_EVERY_MODE.
class EndToEndTest : public testing::TestWithParam<Mode> {
 protected:
  ~EndToEndTest() override { Stop(); }

  // Ends the previous run, with the documents that it holds, and starts the next.
  void StartAs(const std::string& user, const std::function<void()>& prepare = {});
  void StartAs(const std::string& user, Mode mode, const std::function<void()>& prepare = {});
  void Stop();

  // Keeps the document open until the run ends.
  standin::Document& Hold(standin::UniqueDocument document);
  // Likewise; null when the host could not open it.
  standin::Document* TryOpen(const standin::DocumentImage& image);

  const standin::Plugin& Plugin() const { return run_.value().Plugin(); }
  // Of the run in progress, as is the environment that the SDK finds it by.
  static standin::TenantStore Tenant() { return standin::TenantStore::FromEnvironment(); }

  TempFolder home;

 private:
  std::optional<RunningPlugin> run_;
  std::vector<standin::UniqueDocument> documents_;
};

}  // namespace test

#define RUN_IN_EVERY_MODE(suite)                                       \
  INSTANTIATE_TEST_SUITE_P(, suite, testing::ValuesIn(::test::kModes), \
                           testing::PrintToStringParamName())

#define RUN_IN_BROKER_MODE(suite)                                              \
  INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(::test::Mode::kSandboxed), \
                           testing::PrintToStringParamName())
