#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "standins/host/documents/sample.h"
#include "standins/host/ui/alerts.h"
#include "standins/tenant/default_tenant.h"
#include "tests/support/end_to_end.h"
#include "tests/support/sdk_client.h"

namespace test {

// Starts as the owner, who protects a sample document without a label.
class ProtectedSampleTest : public EndToEndTest {
 protected:
  ProtectedSampleTest() { StartAs(standin::kOwner); }

  static std::string StaffLicense() {
    return LicenseByTemplate(standin::kOwner, standin::kStaffTemplateId);
  }

  standin::DocumentImage Protect(const std::string& license,
                                 standin::UniqueDocument document = standin::NewSampleDocument()) {
    content = standin::AllContent(document->Objects());
    ProtectWith(*document, license);
    return standin::SaveImage(*document);
  }

  // Throws when it does not open.
  standin::Document& Open(const standin::DocumentImage& image) {
    return Hold(standin::OpenImage(image));
  }

  bool HasTheContent(const standin::Document& document) const {
    return standin::AllContent(document.Objects()) == content;
  }

  static std::vector<std::string> Alerts() { return standin::Alerts::Get().Messages(); }

  std::vector<std::string> content;  // Of the document that was protected last.
};

}  // namespace test
