#include "actions/executors.h"

#include <utility>

#include "host/atoms.h"
#include "host/frame.h"
#include "host/handles.h"
#include "host/tables.h"
#include "metadata/label_metadata.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "platform/morvane/nox.h"
#include "platform/morvane/pd_model.h"
#include "security/document_security.h"

namespace veltr {
namespace {

// Another protection means that every string and stream has to be written anew.
void RequireFullSave(ViewDoc view, PDDoc document) {
  gNoxHFT->documents.SetDirty(gPDModelHFT->documents.GetNoxDoc(document), true);
  const bool hasFile = (gPDModelHFT->documents.GetFlags(document) & kDocumentHasFile) != 0;
  gMorvViewUserInterfaceHFT->SetSaveNeedsName(view, !hasFile);
  if (hasFile) gPDModelHFT->documents.SetFlags(document, kDocumentNeedsFullSave);
}

}  // namespace

bool MayChangeProtection(ViewDoc view) {
  return gPDModelHFT->security.RequestPermission(gMorvViewHFT->views.GetDocument(view),
                                                 kObjectDocument, kOperationSecure,
                                                 nullptr) == Permission::kGranted;
}

EncryptResult EncryptByTemplateAction(const EncryptActionData& record, ViewDoc view,
                                      SecurityDataFactory newSecurityData) {
  if (!MayChangeProtection(view)) return EncryptResult::kNotPermitted;
  return ContainOr(EncryptResult::kError, [&] {
    const PDDoc document = gMorvViewHFT->views.GetDocument(view);
    std::unique_ptr<VELTRSecurityData> data = newSecurityData();
    if (record.templateId.empty()) {
      data->userRights = record.userRights;
    } else {
      data->templateId = record.templateId;
    }
    if (!data->InitSession(document, /*mayPrompt=*/true, /*showProgress=*/false) ||
        !data->HasSession()) {
      return EncryptResult::kNoSession;
    }
    data->labelNames = record.labelNames;

    gPDModelHFT->security.SetNewHandler(document, Atom_MicrosoftIRMServices);
    HandOver(gPDModelHFT->security.SetNewSecurityData, std::move(data), document);
    RequireFullSave(view, document);
    return EncryptResult::kProtected;
  });
}

void RemoveProtectionAction(ViewDoc view) {
  const PDDoc document = gMorvViewHFT->views.GetDocument(view);
  // In this order, a failure leaves the protection on.
  RequireFullSave(view, document);
  gPDModelHFT->security.SetNewHandler(document, kNullAtom);
}

bool ApplyMetaDataAction(const MetaDataActionData& record, ViewDoc view) {
  const PDDoc document = gMorvViewHFT->views.GetDocument(view);
  // Asked first, and so that an error passes: missing the data would leave its cache stale.
  VELTRSecurityData* const data = LookUpNewDocSecurityData(document);
  const bool done =
      (record.metadataToRemove.empty() ||
       RemovePdfxProperties(document, record.metadataToRemove)) &&
      (record.metadataToAdd.empty() || WritePdfxProperties(document, record.metadataToAdd));
  if (data) {
    data->labelMetadata.clear();
    FillLabelMetadataCache(*data, document, /*search=*/true);
  }
  return done;
}

}  // namespace veltr
