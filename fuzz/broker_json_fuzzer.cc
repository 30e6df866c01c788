// The input is JSON from the other end of the broker's pipe. Whatever a reader accepts of it can be
// written, and is then read as the same.
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "model/action_data.h"
#include "model/broker_json.h"

namespace fuzz {
namespace {

using namespace veltr;

// Only the first reading may fail.
template <typename Read, typename Write>
void CheckRoundTrip(std::string_view text, Read read, Write write) {
  std::optional<decltype(read(text))> value;
  try {
    value = read(text);
  } catch (const std::exception&) {
    return;
  }
  REQUIRE(read(write(*value)) == *value);
}

// Records cannot be compared, so a list is known by its text as we would write it.
std::string NormalizedActionList(const std::vector<std::unique_ptr<ActionData>>& records) {
  ActionListWriter list;
  for (const auto& record : records) list.Add(*record);
  return list.ToJson();
}

void CheckActionList(std::string_view text) {
  std::vector<std::unique_ptr<ActionData>> records;
  try {
    records = ParseActionList(text);
  } catch (const std::exception&) {
    return;
  }
  const std::string normalized = NormalizedActionList(records);
  REQUIRE(NormalizedActionList(ParseActionList(normalized)) == normalized);
}

struct Permissions {
  std::string owner;
  std::vector<UserRights> rights;
  int64_t expirySeconds = 0;

  bool operator==(const Permissions&) const = default;
};

Permissions ReadAdhocRights(std::string_view text) {
  const AdhocRightsStore store = ParseAdhocRightsJson(text);
  // Without rights there is nothing to expire, and the expiry is not sent.
  return {"", store.rights, store.rights.empty() ? 0 : ExpiryInSeconds(store.expiry)};
}

std::string WriteAdhocRights(const Permissions& permissions) {
  return BuildUserRightsJson({permissions.rights, std::chrono::seconds(permissions.expirySeconds)});
}

Permissions ReadDocumentRights(std::string_view text) {
  Permissions permissions;
  ParseUserRightsJson(text, permissions.owner, permissions.rights, permissions.expirySeconds);
  // The reader takes more seconds than the writer's ticks hold.
  permissions.expirySeconds %= ExpiryInSeconds(mipns::Ticks::max());
  return permissions;
}

std::string WriteDocumentRights(const Permissions& permissions) {
  return BuildDocumentRightsJson(
      permissions.owner, {permissions.rights, std::chrono::seconds(permissions.expirySeconds)});
}

}  // namespace

void Fuzz(std::string_view input) {
  CheckActionList(input);
  CheckRoundTrip(input, ParseLabelListJson, BuildLabelListJson);
  CheckRoundTrip(input, ReadAdhocRights, WriteAdhocRights);
  CheckRoundTrip(input, ReadDocumentRights, WriteDocumentRights);
}

}  // namespace fuzz
