#include "standins/tenant/tenant_json.h"

#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>

namespace mipns {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(UserRights, users, rights)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Marking, placement, text, fontName, fontSize, fontColor)

}  // namespace mipns

namespace standin {
namespace {

using nlohmann::json;

struct MarkingField {
  const char* key;
  std::optional<mipns::Marking> LabelDefinition::*member;
};

constexpr MarkingField kMarkingFields[] = {
    {"header", &LabelDefinition::header},
    {"footer", &LabelDefinition::footer},
    {"watermark", &LabelDefinition::watermark},
};

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

// The broker's pipe carries label metadata without escapes, and the host drops empty values.
bool FitsMetadata(const std::string& value) {
  return !value.empty() && value.find_first_of(";=") == std::string::npos;
}

void CheckLabels(const Tenant& tenant, const std::vector<LabelDefinition>& labels,
                 std::set<std::string>& ids) {
  constexpr char kIdCharacters[] =
      "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  for (const LabelDefinition& label : labels) {
    const std::string subject = "the label \"" + label.name + "\" ";
    Require(!label.id.empty() && label.id.find_first_not_of(kIdCharacters) == std::string::npos,
            subject + "needs an id of letters, digits and '-'");
    Require(ids.insert(label.id).second, subject + "has the id of another");
    Require(FitsMetadata(label.name), subject + "needs a name without ';' and '='");
    Require(label.templateId.empty() || tenant.FindTemplate(label.templateId) != nullptr,
            subject + "names an unknown template");
    Require(label.templateId.empty() || !label.userDefinedPermissions,
            subject + "protects in two ways");
    CheckLabels(tenant, label.children, ids);
  }
}

}  // namespace

// A label's file entry holds only what the label does.
void to_json(json& object, const LabelDefinition& label) {
  object = {{"id", label.id},
            {"name", label.name},
            {"tooltip", label.tooltip},
            {"color", label.color},
            {"sensitivity", label.sensitivity}};
  for (const auto& [key, member] : kMarkingFields) {
    if (const auto& marking = label.*member) object[key] = *marking;
  }
  if (!label.templateId.empty()) object["templateId"] = label.templateId;
  if (label.userDefinedPermissions) object["userDefinedPermissions"] = true;
  if (!label.children.empty()) object["children"] = label.children;
}

void from_json(const json& object, LabelDefinition& label) {
  object.at("id").get_to(label.id);
  object.at("name").get_to(label.name);
  object.at("sensitivity").get_to(label.sensitivity);
  label.tooltip = object.value("tooltip", "");
  label.color = object.value("color", "#000000");
  for (const auto& [key, member] : kMarkingFields) {
    if (object.contains(key)) label.*member = object.at(key).get<mipns::Marking>();
  }
  label.templateId = object.value("templateId", "");
  label.userDefinedPermissions = object.value("userDefinedPermissions", false);
  if (object.contains("children")) object.at("children").get_to(label.children);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ProtectionTemplate, id, name, grants)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LabelPolicy, labels, defaultLabelId, labelRequired,
                                   justificationRequired, moreInformationUrl)

std::string TenantToJson(const Tenant& tenant) {
  constexpr int kIndent = 2;
  const json object = {{"id", tenant.id},
                       {"authority", tenant.authority},
                       {"users", tenant.users},
                       {"tokenLifetimeSeconds", tenant.tokenLifetime.count()},
                       {"reachable", tenant.reachable},
                       {"withholdsAccessTokens", tenant.withholdsAccessTokens},
                       {"templates", tenant.templates},
                       {"policy", tenant.policy}};
  return object.dump(kIndent) + "\n";
}

Tenant TenantFromJson(std::string_view text) {
  Tenant tenant;
  try {
    const json object = json::parse(text);
    object.at("id").get_to(tenant.id);
    object.at("authority").get_to(tenant.authority);
    object.at("users").get_to(tenant.users);
    tenant.tokenLifetime = std::chrono::seconds(object.at("tokenLifetimeSeconds").get<int32_t>());
    object.at("reachable").get_to(tenant.reachable);
    tenant.withholdsAccessTokens = object.value("withholdsAccessTokens", false);
    object.at("templates").get_to(tenant.templates);
    object.at("policy").get_to(tenant.policy);
  } catch (const json::exception& error) {
    throw std::runtime_error(error.what());
  }

  Require(FitsMetadata(tenant.id), "the tenant needs an id without ';' and '='");
  std::set<std::string> ids;
  CheckLabels(tenant, tenant.policy.labels, ids);
  Require(tenant.policy.defaultLabelId.empty() || ids.contains(tenant.policy.defaultLabelId),
          "the default label is unknown");
  return tenant;
}

}  // namespace standin
