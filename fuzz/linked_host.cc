/*
 * Binds and builds one shared host on first use, then requires that it reports no leaks whenever a
 * StLinkedHost is destroyed.
 */
#include "fuzz/linked_host.h"

#include "fuzz/harness.h"
#include "standins/host/host.h"
#include "tests/support/host_binding.h"
#include "tests/support/temp_folder.h"

namespace fuzz {
namespace {

struct BoundHost {
  BoundHost() { REQUIRE(test::BindToHost()); }

  // Must stay declared before the host, which is built from its path and destroyed first.
  test::TempFolder home;
  standin::Host host{home.Path()};
};

const standin::Host& TheHost() {
  static const BoundHost bound;
  return bound.host;
}

}  // namespace

StLinkedHost::StLinkedHost() { TheHost(); }

StLinkedHost::~StLinkedHost() { REQUIRE(TheHost().Leaks().empty()); }

}  // namespace fuzz
