#include "auth/credential_store.h"

#include "base/edition.h"
#include "base/log.h"
#include "host/frame.h"
#include "host/handles.h"
#include "host/tables.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "platform/morvane/qs_extra.h"

namespace veltr {
namespace {

constexpr char kStoreName[] = "veltr_cred_store";

struct Field {
  const char* key;
  std::string CredentialRecord::*value;
};

constexpr Field kFields[] = {
    {"access_token", &CredentialRecord::accessToken},
    {"refresh_token", &CredentialRecord::refreshToken},
    {"expires_in", &CredentialRecord::expiresIn},
    {"expires_on", &CredentialRecord::expiresOn},
    {"id_token", &CredentialRecord::idToken},
    {"token_type", &CredentialRecord::tokenType},
    {"scope", &CredentialRecord::scope},
    {"not_before", &CredentialRecord::notBefore},
    {"emailID", &CredentialRecord::emailId},
    {"reserved_for_future_use1", &CredentialRecord::authority},
    {"reserved_for_future_use2", &CredentialRecord::resource},
};

// The store has room for it, but no record has it.
constexpr char kSpareKey[] = "reserved_for_future_use3";

const CredentialStoreOps& Store() { return gMorvViewUserInterfaceHFT->credentials; }

CredentialRecord ReadRecord(QSCabinet cabinet) {
  CredentialRecord record;
  for (const Field& field : kFields) {
    if (QSText text = gQSExtraHFT->cabinets.GetText(cabinet, field.key)) {
      record.*field.value = gQSExtraHFT->texts.GetEncoded(text, TextEncoding::kHostDefault);
    }
  }
  return record;
}

UniqueCabinet WriteRecord(const CredentialRecord& record) {
  UniqueCabinet cabinet = NewCabinet();
  for (const Field& field : kFields) PutStringCopy(cabinet.get(), field.key, record.*field.value);
  return cabinet;
}

}  // namespace

CCredentialManager& CCredentialManager::GetInstance() {
  static CCredentialManager instance;
  return instance;
}

bool CCredentialManager::createCredentialStore() {
  WriteLogLine("CCredentialManager::createCredentialStore");
  return ContainOr(false, [] {
    constexpr char kPlaceholder[] = "-";
    const UniqueCabinet recordTemplate = NewCabinet();
    for (const Field& field : kFields) PutStringCopy(recordTemplate.get(), field.key, kPlaceholder);
    PutStringCopy(recordTemplate.get(), kSpareKey, kPlaceholder);

    if (!Store().Create(kStoreName, recordTemplate.get())) return false;
    WriteLogLine("CCredentialManager::createCredentialStore Created Credential Manager Store");
    return true;
  });
}

bool CCredentialManager::EnsureStore() {
  return Store().Exists(kStoreName) || createCredentialStore();
}

std::optional<CredentialRecord> CCredentialManager::getCredentials(const char* profileId) {
  WriteLogLine("CCredentialManager::getCredentials");
  std::optional<CredentialRecord> record;
  Contain([&] {
    if (!profileId || !EnsureStore()) return;
    if (QSCabinet cabinet = Store().GetRecord(kStoreName, profileId)) record = ReadRecord(cabinet);
  });
  return record;
}

bool CCredentialManager::setCredentials(const char* profileId, const CredentialRecord& record) {
  WriteLogLine("CCredentialManager::setCredentials");
  if (!profileId) {
    WriteLogLine("CCredentialManager::setCredentials inProfileId is empty");
    return false;
  }
  return ContainOr(false, [&] {
    if (!EnsureStore()) return false;
    const UniqueCabinet cabinet = WriteRecord(record);
    Store().RemoveRecord(kStoreName, profileId);
    WriteLogLine("CCredentialManager::setCredentials Updating Credential Manager Store");
    return Store().AddRecord(kStoreName, profileId, cabinet.get()) != 0;
  });
}

bool CCredentialManager::deleteCredentials(const char* profileId) {
  return profileId &&
         ContainOr(false, [&] { return Store().RemoveRecord(kStoreName, profileId) != 0; });
}

std::string VELTRUtils::GetCredentialProfileId(Side side) {
  const bool reader = IsReaderEdition();
  if (side == Side::kPolicy) return reader ? "VELTR_POLICY_ID_RDR" : "VELTR_POLICY_ID_MRV";
  return reader ? "VELTR_PROTECTION_ID_RDR" : "VELTR_PROTECTION_ID_MRV";
}

std::optional<CredentialRecord> VELTRUtils::GetSavedCredentials(Side side) {
  return CCredentialManager::GetInstance().getCredentials(GetCredentialProfileId(side).c_str());
}

}  // namespace veltr
