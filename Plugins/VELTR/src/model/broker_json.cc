/*
 * Turns the label list and the permission sets into JSON text and back. The Build functions
 * assemble JSON values and dump them; the Parse functions parse the text and pick members out by
 * key. Both permission formats go through WritePermissions and ReadPermissions, so the two
 * directions must agree on the keys and on the expiry, which travels as a decimal string of whole
 * seconds. A member of the wrong type is mostly skipped, whereas broken JSON or an element of the
 * wrong kind throws.
 */
#include "model/broker_json.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "model/json_members.h"

namespace veltr {
namespace {

using namespace json_members;

constexpr char kLabelId[] = "labelID";
constexpr char kLabelName[] = "labelName";
constexpr char kLabelDescription[] = "labelDescription";
constexpr char kHasParent[] = "hasParent";
constexpr char kLabelColor[] = "labelColor";
constexpr char kLabelSensitivity[] = "labelSensitivity";
constexpr char kChildrenIds[] = "childrenIDs";

constexpr char kUserRights[] = "userRights";
constexpr char kUsers[] = "users";
constexpr char kRights[] = "rights";
constexpr char kExpiry[] = "expiry";
constexpr char kFileOwner[] = "fileOwner";

LabelInfo ReadLabel(const Object& object) {
  LabelInfo label;
  Take(object, kLabelId, label.id);
  Take(object, kLabelName, label.name);
  Take(object, kLabelDescription, label.description);
  Take(object, kLabelColor, label.color);
  Take(object, kLabelSensitivity, label.sensitivity);
  // The parser stores a non-negative integer as unsigned, so 0 and 1 are taken, while a JSON true
  // or a negative number leaves the field alone.
  if (const Json& flag = Member(object, kHasParent); flag.is_number_unsigned()) {
    label.hasParent = flag.get<uint8_t>();
  }
  const Json& children = Member(object, kChildrenIds);
  // A missing member reads as null and means no children, as does a boolean. Any other value that
  // is not an array makes get_ref throw.
  if (children.is_null() || children.is_boolean()) return label;
  for (const Json& child : children.get_ref<const Json::array_t&>()) {
    if (child.is_string()) label.childrenIDs.push_back(child.get<std::string>());
  }
  return label;
}

Json WritePermissions(const AdhocRightsStore& permissions) {
  // Starts as an array because a default Json is null, and a store without rights would then be
  // written as null instead of [].
  Json entries = Json::array();
  for (const UserRights& entry : permissions.rights) {
    entries.push_back(Object{{kUsers, entry.users}, {kRights, entry.rights}});
  }
  return Object{{kUserRights, std::move(entries)},
                {kExpiry, std::to_string(ExpiryInSeconds(permissions.expiry))}};
}

void ReadPermissions(const Object& object, std::vector<UserRights>& rights, int64_t& seconds) {
  if (const Json& entries = Member(object, kUserRights); entries.is_array()) {
    for (const Json& element : entries) {
      if (!element.is_object()) continue;
      UserRights entry;
      TakeStrings(AsObject(element), kUsers, entry.users);
      TakeStrings(AsObject(element), kRights, entry.rights);
      // Rights without users, or users without rights, grant nothing, so half an entry is dropped.
      if (!entry.users.empty() && !entry.rights.empty()) rights.push_back(std::move(entry));
    }
  }
  // An expiry written as a JSON number is ignored and `seconds` keeps the caller's value. stoll
  // throws when the string does not start with a number or does not fit.
  if (const Json& expiry = Member(object, kExpiry); expiry.is_string()) {
    seconds = std::stoll(expiry.get<std::string>());
  }
}

}  // namespace

std::string BuildLabelListJson(const std::vector<LabelInfo>& labels) {
  Json list = Json::array();
  for (const LabelInfo& label : labels) {
    list.push_back(Object{{kLabelId, label.id},
                          {kLabelName, label.name},
                          {kLabelDescription, label.description},
                          {kHasParent, label.hasParent},
                          {kLabelColor, label.color},
                          {kLabelSensitivity, label.sensitivity},
                          {kChildrenIds, label.childrenIDs}});
  }
  return list.dump();
}

std::vector<LabelInfo> ParseLabelListJson(std::string_view text) {
  std::vector<LabelInfo> labels;
  if (const Json list = Json::parse(text); list.is_array()) {
    for (const Json& element : list) labels.push_back(ReadLabel(AsObject(element)));
  }
  return labels;
}

std::string BuildUserRightsJson(const AdhocRightsStore& store) {
  return store.rights.empty() ? std::string() : WritePermissions(store).dump();
}

AdhocRightsStore ParseAdhocRightsJson(std::string_view text) {
  AdhocRightsStore store;
  if (text.empty()) return store;
  int64_t seconds = 0;
  // The parsed value is a temporary that lives until the end of this statement, so the reference
  // from AsObject must not be kept beyond it.
  ReadPermissions(AsObject(Json::parse(text)), store.rights, seconds);
  // Checked while still in seconds, before the assignment below converts the value to the store's
  // own unit.
  if (seconds < ExpiryInSeconds(mipns::Ticks::min()) ||
      seconds > ExpiryInSeconds(mipns::Ticks::max())) {
    throw std::out_of_range("The expiry is out of range.");
  }
  store.expiry = std::chrono::seconds(seconds);
  return store;
}

std::string BuildDocumentRightsJson(const std::string& owner, const AdhocRightsStore& permissions) {
  Json object = WritePermissions(permissions);
  object[kFileOwner] = owner;
  return object.dump();
}

void ParseUserRightsJson(std::string_view text, std::string& owner, std::vector<UserRights>& rights,
                         int64_t& expirySeconds) {
  if (text.empty()) return;
  const Json object = Json::parse(text);
  ReadPermissions(AsObject(object), rights, expirySeconds);
  // Unlike the other members the owner is required: at() throws when it is missing, and by then
  // the rights and the expiry have already been handed out.
  object.at(kFileOwner).get_to(owner);
}

}  // namespace veltr
