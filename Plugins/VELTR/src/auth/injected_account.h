#pragma once

#include <string>

namespace veltr {

// Access tokens that a test harness hands in through the exported table. From then on they replace
// every interactive sign-in. Null counts as an empty token. Main thread only.
class InjectedAccount {
 public:
  static InjectedAccount& GetInstance() {
    static InjectedAccount instance;
    return instance;
  }

  void SetInjected() { injected = true; }
  bool IsInjected() const { return injected; }

  void SetPolicyAccessToken(const char* token) { policyAccessToken = OrEmpty(token); }
  void SetProtectionAccessToken(const char* token) { protectionAccessToken = OrEmpty(token); }
  void SetProtectionCommonAccessToken(const char* token) {
    protectionCommonAccessToken = OrEmpty(token);
  }

  const std::string& GetPolicyAccessToken() const { return policyAccessToken; }
  const std::string& GetProtectionAccessToken() const { return protectionAccessToken; }
  const std::string& GetProtectionCommonAccessToken() const { return protectionCommonAccessToken; }

 private:
  static const char* OrEmpty(const char* text) { return text ? text : ""; }

  bool injected = false;
  std::string policyAccessToken;
  std::string protectionAccessToken;
  std::string protectionCommonAccessToken;  // For an authority that names no tenant.
};

}  // namespace veltr
