// Tokens that outlive the process, in the host's credential store. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "base/side.h"

namespace veltr {

// What a token response brought. A value that is missing is empty.
struct CredentialRecord {
  std::string accessToken;
  std::string refreshToken;
  std::string expiresIn;
  std::string expiresOn;
  std::string idToken;
  std::string tokenType;
  std::string scope;
  std::string notBefore;
  std::string emailId;
  // What the tokens were obtained for.
  std::string authority;
  std::string resource;

  bool operator==(const CredentialRecord&) const = default;
};

// No error leaves these: a failure of the host, like a null profile id, answers false or nothing.
class CCredentialManager {
 public:
  static CCredentialManager& GetInstance();

  bool createCredentialStore();
  // A copy, for the host's own record does not survive the next change of the store.
  std::optional<CredentialRecord> getCredentials(const char* profileId);
  bool setCredentials(const char* profileId, const CredentialRecord& record);
  bool deleteCredentials(const char* profileId);

 private:
  bool EnsureStore();
};

namespace VELTRUtils {

// Each edition has a profile for each side.
std::string GetCredentialProfileId(Side side);

// The record of that profile.
std::optional<CredentialRecord> GetSavedCredentials(Side side);

}  // namespace VELTRUtils
}  // namespace veltr
