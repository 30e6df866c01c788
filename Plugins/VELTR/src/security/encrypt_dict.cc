#include "security/encrypt_dict.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/atoms.h"
#include "host/frame.h"
#include "host/tables.h"
#include "nox/nox_doc.h"
#include "nox/nox_obj.h"
#include "platform/morvane/pd_model.h"
#include "security/events.h"
#include "security/security_data.h"

namespace veltr {
namespace {

constexpr int32_t kCryptFilterVersion = 4;  // The first "V" that has crypt filters.
constexpr int32_t kIrmVersion = 2;
constexpr uint32_t kDictCapacity = 8;
constexpr bool kDirect = false;

// The event for the first check that fails, or null.
const char* FindFault(CNoxObj dict) {
  const QSAtom keys[] = {
      Atom_Filter, Atom_V,   Atom_PublishingLicense, Atom_MicrosoftIRMVersion, Atom_CF,
      Atom_StmF,   Atom_StrF};
  const auto isKnown = [&](QSAtom key) { return dict.DictKnown(key); };
  if (dict.GetType() != NoxType::kDict || !std::all_of(std::begin(keys), std::end(keys), isKnown)) {
    return "RMSInvalidEncryptDict";
  }
  const CNoxObj filter = dict.DictGet(Atom_Filter);
  if (filter.GetType() != NoxType::kName) return "RMSInvalidFilter";
  if (filter.NameValue() != Atom_MicrosoftIRMServices) return "RMSWrongHandler";
  if (dict.DictGet(Atom_MicrosoftIRMVersion).IntegerValue() != kIrmVersion) {
    return "RMSUnsupportedAIPVersion";
  }
  if (dict.DictGet(Atom_V).IntegerValue() < kCryptFilterVersion) return "RMSUnsupportedVersionKey";
  return nullptr;
}

void WriteEncryptDict(CNoxDoc document, CNoxObj dict, const std::vector<uint8_t>& license) {
  const auto putName = [&](CNoxObj target, QSAtom key, QSAtom name) {
    target.DictPut(key, document.NewName(name, kDirect));
  };
  const auto putDict = [&](CNoxObj target, QSAtom key) {
    const CNoxObj child = document.NewDict(kDictCapacity, kDirect);
    target.DictPut(key, child);
    return child;
  };

  dict.DictPut(Atom_V, document.NewInteger64(kCryptFilterVersion, kDirect));
  putName(dict, Atom_Filter, Atom_MicrosoftIRMServices);
  dict.DictPut(Atom_MicrosoftIRMVersion, document.NewInteger64(kIrmVersion, kDirect));
  dict.DictPut(
      Atom_PublishingLicense,
      document.NewString(reinterpret_cast<const char*>(license.data()),
                         static_cast<uint32_t>(license.size()), kDirect, kNoxStringLiteral));
  putName(dict, Atom_StmF, Atom_MicrosoftIRMServices);
  putName(dict, Atom_StrF, Atom_MicrosoftIRMServices);

  // The method "None" leaves the cipher to the handler's own procedures.
  const CNoxObj cryptFilter = putDict(putDict(dict, Atom_CF), Atom_MicrosoftIRMServices);
  putName(cryptFilter, Atom_CFM, Atom_None);
  putName(cryptFilter, Atom_Type, Atom_CryptFilter);
}

}  // namespace

bool ValidateEncryptDict(NoxObjHandle encryptDict) {
  const char* const fault = FindFault(CNoxObj(encryptDict));
  if (fault) RecordEvent(fault);
  return !fault;
}

std::string ReadPublishingLicense(NoxObjHandle encryptDict) {
  if (!ValidateEncryptDict(encryptDict)) return {};
  uint32_t length = 0;
  const char* bytes = CNoxObj(encryptDict).DictGet(Atom_PublishingLicense).StringValue(&length);
  if (length > 0) return {bytes, length};
  RecordEvent("RMSFailedToAcquirePL");
  return {};
}

void VELTRSecurityData::FillEncryptDict(PDDoc document, NoxObjHandle encryptDict) const {
  const bool written = Contain([&] {
    const std::vector<uint8_t> license = GetPublishingLicense();
    // Nobody could ever open the file again.
    if (license.empty()) RaiseHostError(kHostErrGeneral);
    WriteEncryptDict(CNoxDoc(gPDModelHFT->documents.GetNoxDoc(document)), CNoxObj(encryptDict),
                     license);
  });
  if (written) return;
  RecordFileEvent(R"({"RMSFailedFillingEncDict":1})");
  RaiseHostError(kHostErrGeneral);
}

}  // namespace veltr
