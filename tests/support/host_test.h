#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "host/frame.h"
#include "standins/host/gate.h"
#include "standins/host/host.h"
#include "tests/support/temp_folder.h"

namespace test {

// For plug-in code that is linked into the test program: a host in a fresh home, with the table
// globals and the atoms bound to it. A test fails when it leaves something of the host's behind.
class HostTest : public testing::Test {
 protected:
  HostTest();
  ~HostTest() override;

  static standin::Gate& Gate() { return standin::Gate::Get(); }

  TempFolder home;
  standin::Host host{home.Path()};
};

// The code of the host error that `body` raises, or nothing.
template <typename Body>
std::optional<HostErrorCode> RaisedBy(Body&& body) {
  if (veltr::TryHost(std::forward<Body>(body))) return std::nullopt;
  return veltr::LastHostError();
}

}  // namespace test
