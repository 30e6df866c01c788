#include "entry/document_procs.h"

#include <memory>
#include <string>

#include "base/preferences.h"
#include "base/text_lists.h"
#include "dispatch/services_dispatch.h"
#include "host/frame.h"
#include "host/handles.h"
#include "host/heap.h"
#include "host/tables.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "platform/morvane/qs_extra.h"
#include "resources/localized_strings.h"
#include "security/document_security.h"
#include "security/encrypt_dict.h"
#include "security/error_alerts.h"
#include "security/events.h"

namespace veltr {
namespace {

VELTRSecurityData* AcquirePublishingLicense(NoxObjHandle encryptDict) {
  std::unique_ptr<VELTRSecurityData> data = VELTRServicesDispatch::NewSecurityData();
  data->publishingLicense = ReadPublishingLicense(encryptDict);
  return data.release();
}

bool ObtainPermission(PDDoc document, uint32_t objectKind, uint32_t operation) {
  VELTRSecurityData* const data = GetDocSecurityData(document, Prefer::kNew);
  if (!data) return false;
  const auto isGranted = [&] {
    return data->CheckPermission(document, objectKind, operation) == Permission::kGranted;
  };
  if (objectKind != kObjectDocument || operation != kOperationSecure || !data->HasSession()) {
    return data->Authorize(document) && isGranted();
  }
  if (isGranted()) return true;
  ShowErrorAlert(document, IDS_Err_RMS_NOT_AUTHORIZED, AlertIcon::kStop);
  return false;
}

UniqueText BuildSecurityInfoText(PDDoc document) {
  UniqueText text = LocalizedText(IDS_AIP_PROTECTED_FILE);
  const VELTRSecurityData* const data = GetDocSecurityData(document, Prefer::kNew);
  const std::string label = data ? VELTRUtils::JoinLabelNameHierarchy(data->labelNames) : "";
  if (label.empty()) return text;

  const auto append = [&](const UniqueText& tail) {
    gQSExtraHFT->texts.Append(text.get(), tail.get());
  };
  append(TextFromUtf8("\r\n\r\n"));
  append(LocalizedText(IDS_AIP_PROTECTED_FILE_LABEL_NAME_HIERARCHY));
  append(TextFromUtf8(label));
  return text;
}

}  // namespace

void* RMSNewSecDataFromEncryptDict(PDDoc /*document*/, NoxObjHandle encryptDict) {
  return ContainOr(nullptr, [&] { return AcquirePublishingLicense(encryptDict); });
}

QSBool RMSNewSecDataFromDocEncryptDict(PDDoc /*copy*/, void* /*hostData*/, PDDoc document,
                                       NoxObjHandle encryptDict, void** securityData) {
  return ContainOrRaise([&] {
    if (!securityData || !HasOurHandler(document) || !GetDocSecurityData(document, Prefer::kNew)) {
      return false;
    }
    *securityData = AcquirePublishingLicense(encryptDict);
    return true;
  });
}

void* RMSNewSecDataFromUser(PDDoc /*document*/) {
  Contain([] {
    if (GetBoolPreference(kLockdownSection, "MIPLabelling", false)) {
      const MorvViewUserInterfaceTable& host = *gMorvViewUserInterfaceHFT;
      host.Defer(host.accountDialogs.GetLabelDialogProc(), nullptr, 0, "document_procs.cc",
                 "LaunchSensitivityLabelDialogWrapperDelayedProc");
    } else {
      gMorvViewHFT->alerts.Note(nullptr, LocalizedText(IDS_CREATION_BLOCKED_ERROR).get());
    }
  });
  return nullptr;
}

void RMSFreeSecData(PDDoc /*document*/, void* securityData) {
  Contain([&] {
    VELTRServicesDispatch::DeleteSecurityData(
        VELTRServicesDispatch::SecurityDataFromHostPointer(securityData));
  });
}

QSBool RMSGetSecDataFlag(PDDoc document) {
  // "No" would have the host save the metadata in the clear, so it is no answer for a failure.
  return ContainOrRaise(
      [&] { return RequireDocSecurityData(document, Prefer::kNew).GetDefaultOnFlag(); });
}

QSBool RMSValidateEncryptDictProc(PDDoc /*document*/, NoxObjHandle encryptDict) {
  return ContainOr(false, [&] { return ValidateEncryptDict(encryptDict); });
}

void RMSFillEncryptDict(PDDoc document, NoxObjHandle encryptDict) {
  ContainOrRaise([&] {
    RequireDocSecurityData(document, Prefer::kNew).FillEncryptDict(document, encryptDict);
  });
}

Permission RMSRequestPermission(PDDoc document, uint32_t objectKind, uint32_t operation) {
  return ContainOr(Permission::kDenied, [&] {
    VELTRSecurityData* const data = GetDocSecurityData(document, Prefer::kNew);
    return data ? data->CheckPermission(document, objectKind, operation) : Permission::kDenied;
  });
}

void RMSFillPermissionTable(PDDoc document, PermissionTable* table) {
  for (uint32_t kind = 0; kind < kObjectKindCount; ++kind) {
    for (uint32_t operation = 0; operation < kOperationCount; ++operation) {
      table->granted[kind][operation] =
          RMSRequestPermission(document, kind, operation) == Permission::kGranted;
    }
  }
}

QSBool RMSGetAuthData(PDDoc document, uint32_t objectKind, uint32_t operation, void** authData) {
  RecordEvent("RMSGetAuthData", "1");
  const bool granted =
      ContainOrRaise([&] { return ObtainPermission(document, objectKind, operation); });
  if (granted) *authData = nullptr;
  return granted;
}

void RMSFreeAuthData(PDDoc /*document*/, void* authData) { HeapFreeIfSet(authData); }

QSBool RMSDisplaySecurityInfo(PDDoc document) {
  return Contain(
      [&] { gMorvViewHFT->alerts.Note(nullptr, BuildSecurityInfoText(document).get()); });
}

QSText RMSGetSecurityInfoText(PDDoc document) {
  return ContainOr(nullptr, [&] { return BuildSecurityInfoText(document).release(); });
}

}  // namespace veltr
