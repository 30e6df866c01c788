#include "standins/tenant/default_tenant.h"

#include <utility>

namespace standin {
namespace {

constexpr char kFont[] = "Helvetica";
constexpr int32_t kLineFontSize = 10;
constexpr int32_t kWatermarkFontSize = 60;

LabelDefinition NewLabel(const char* id, const char* name, int32_t sensitivity, const char* color,
                         const char* tooltip) {
  LabelDefinition label;
  label.id = id;
  label.name = name;
  label.sensitivity = sensitivity;
  label.color = color;
  label.tooltip = tooltip;
  return label;
}

std::vector<LabelDefinition> DefaultLabels() {
  const LabelDefinition open =
      NewLabel(kPublicLabelId, "Public", 0, "#2E7D32", "Meant for anyone.");

  LabelDefinition general =
      NewLabel(kGeneralLabelId, "General", 1, "#1565C0", "Everyday business, not for publication.");
  general.footer = {mipns::kAlignCenter, "General", kFont, kLineFontSize, "#1565C0"};

  LabelDefinition staff =
      NewLabel(kStaffLabelId, "Staff", 3, "#EF6C00", "All staff may view and print.");
  staff.header = {mipns::kAlignCenter, "Confidential", kFont, kLineFontSize, "#C62828"};
  staff.watermark = {mipns::kLayoutDiagonal, "Confidential", kFont, kWatermarkFontSize, "#9E9E9E"};
  staff.templateId = kStaffTemplateId;

  LabelDefinition custom =
      NewLabel(kCustomLabelId, "Custom", 4, "#EF6C00", "You choose who may do what.");
  custom.userDefinedPermissions = true;

  LabelDefinition confidential = NewLabel(kConfidentialLabelId, "Confidential", 2, "#EF6C00",
                                          "Would do harm in the wrong hands.");
  confidential.children = {std::move(staff), std::move(custom)};

  LabelDefinition secret =
      NewLabel(kSecretLabelId, "Secret", 5, "#C62828", "Named readers may view, and no more.");
  secret.templateId = kSecretTemplateId;

  return {open, general, confidential, secret};
}

}  // namespace

Tenant DefaultTenant() {
  return {
      .id = kTenantId,
      .authority = kAuthority,
      .users = {kOwner, kReader, kOutsider},
      .tokenLifetime = std::chrono::hours(1),
      .reachable = true,
      .templates = {{kStaffTemplateId, "Staff", {{{"@example.com"}, {"VIEW", "PRINT"}}}},
                    {kSecretTemplateId, "Secret", {{{kReader}, {"VIEW"}}}}},
      .policy = {.labels = DefaultLabels(),
                 .defaultLabelId = kGeneralLabelId,
                 .labelRequired = false,
                 .justificationRequired = true,
                 .moreInformationUrl = "https://www.example.com/labels"},
  };
}

}  // namespace standin
