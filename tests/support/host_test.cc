#include "tests/support/host_test.h"

#include "tests/support/host_binding.h"

namespace test {

HostTest::HostTest() { EXPECT_TRUE(BindToHost()); }

HostTest::~HostTest() { EXPECT_EQ(host.Leaks(), ""); }

}  // namespace test
