#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <string>

#include "platform/mipns/error.h"
#include "platform/os/system.h"
#include "rpc/connection.h"
#include "rpc/label_calls.h"
#include "rpc/protection_calls.h"
#include "standins/broker/broker.h"
#include "standins/host/sandbox/sandbox.h"
#include "standins/tenant/default_tenant.h"
#include "standins/tenant/identity_provider.h"
#include "tests/support/host_test.h"

namespace test {

// While it lives, the brokers that start find the first block of every chunk too small, and ask for
// each chunk to come again in a larger one.
class BrokerSizeFault {
 public:
  BrokerSizeFault() {
    os::WriteEnvironment(standin::broker::kSizeFaultVariable, std::to_string(SIZE_MAX));
  }
  ~BrokerSizeFault() { os::WriteEnvironment(standin::broker::kSizeFaultVariable, ""); }
  BrokerSizeFault(const BrokerSizeFault&) = delete;
  BrokerSizeFault& operator=(const BrokerSizeFault&) = delete;
};

// A host whose real broker process the test drives request by request.
class BrokerTest : public HostTest {
 protected:
  ~BrokerTest() override {
    veltr::CloseBrokerPipe();
    Sandbox().EndBroker();
  }

  void SetUp() override { ASSERT_TRUE(Connect()); }

  static bool Connect() { return veltr::ConnectBrokerPipe("VELTRPIBroker.exe"); }
  static standin::Sandbox& Sandbox() { return standin::Sandbox::Get(); }
  static standin::TenantStore Tenant() { return standin::TenantStore::FromEnvironment(); }

  static std::string Token(const std::string& resource, const char* user = standin::kOwner) {
    return standin::IdentityProvider(Tenant()).IssueAccessToken(user, resource);
  }

  static veltr::BrokerHandlerId Publish(const char* templateId = standin::kSecretTemplateId) {
    return veltr::RpcCallCreateProtectionHandlerFromTemplateId(templateId, standin::kOwner, "",
                                                               Token(standin::kProtectionResource));
  }

  // The type of the SDK's error that `body` throws.
  template <typename Body>
  static std::optional<mipns::ErrorType> ErrorOf(const Body& body) try {
    body();
    return std::nullopt;
  } catch (const mipns::Error& error) {
    return error.GetErrorType();
  }
};

}  // namespace test
