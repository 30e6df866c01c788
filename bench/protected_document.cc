/*
 * Protects a sample document under a template's license, saves it and opens the saved image, so
 * that the trials work on a document that was opened already protected.
 */
#include "bench/protected_document.h"

#include "standins/host/documents/sample.h"
#include "standins/host/documents/storage.h"
#include "standins/tenant/default_tenant.h"
#include "tests/support/sdk_client.h"

namespace bench {

ProtectedDocument::ProtectedDocument(test::Mode mode)
    : plugin_(home_.Path(), standin::kOwner, mode) {
  const standin::UniqueDocument sample = standin::NewSampleDocument();
  test::ProtectWith(*sample, test::LicenseByTemplate(standin::kOwner, standin::kStaffTemplateId));
  document_ = standin::OpenImage(standin::SaveImage(*sample));
}

}  // namespace bench
