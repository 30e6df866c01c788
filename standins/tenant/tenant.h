// The organisation behind the stand-in services: its users, templates and label policy.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mipns/action.h"
#include "platform/mipns/user_rights.h"

namespace standin {

struct ProtectionTemplate {
  std::string id;
  std::string name;
  std::vector<mipns::UserRights> grants;
};

struct LabelDefinition {
  std::string id;  // letters, digits and '-', since it becomes part of XML names
  std::string name;
  std::string tooltip;
  std::string color;
  int32_t sensitivity = 0;
  std::optional<mipns::Marking> header;
  std::optional<mipns::Marking> footer;
  std::optional<mipns::Marking> watermark;
  // At most one of these two.
  std::string templateId;
  bool userDefinedPermissions = false;
  std::vector<LabelDefinition> children;

  bool operator==(const LabelDefinition&) const = default;
};

struct LabelPolicy {
  std::vector<LabelDefinition> labels;
  std::string defaultLabelId;  // empty for none
  bool labelRequired = false;
  bool justificationRequired = false;  // for lowering or removing a label
  std::string moreInformationUrl;

  bool operator==(const LabelPolicy&) const = default;
};

struct Tenant {
  std::string id;
  std::string authority;  // without "/oauth2/authorize"
  // Whoever is listed signs in without a password.
  std::vector<std::string> users;
  // Of access and id tokens. At zero or less they are born expired.
  std::chrono::seconds tokenLifetime{0};
  // False takes the identity provider and both services off the network.
  bool reachable = true;
  // True has the token endpoint answer 200 without an access token, as a faulty provider might.
  bool withholdsAccessTokens = false;
  std::vector<ProtectionTemplate> templates;
  LabelPolicy policy;

  // The user's address as it is listed; nothing for a stranger.
  std::optional<std::string> FindUser(std::string_view email) const;
  // Null for an unknown id.
  const ProtectionTemplate* FindTemplate(std::string_view templateId) const;
};

// The audiences of access tokens.
inline constexpr char kProtectionResource[] = "https://protection.example.com";
inline constexpr char kPolicyResource[] = "https://policy.example.com";

// E-mail addresses are compared without regard to ASCII case.
bool IsSameAddress(std::string_view first, std::string_view second);

}  // namespace standin
