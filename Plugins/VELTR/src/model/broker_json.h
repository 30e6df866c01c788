// The label list and the user rights as they cross the broker's pipe. Text that is malformed, or
// is not UTF-8, throws a std::exception.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/label_info.h"
#include "model/user_rights.h"

namespace veltr {

// The label list goes from the broker to the plug-in.
std::string BuildLabelListJson(const std::vector<LabelInfo>& labels);
// JSON that is not an array gives no labels.
std::vector<LabelInfo> ParseLabelListJson(std::string_view text);

// The permissions to protect with go to the broker. A store without rights is the empty text.
std::string BuildUserRightsJson(const AdhocRightsStore& store);
AdhocRightsStore ParseAdhocRightsJson(std::string_view text);

// The permissions of a protected document come back with its owner.
std::string BuildDocumentRightsJson(const std::string& owner, const AdhocRightsStore& permissions);
// Appends to `rights`. An empty text changes nothing.
void ParseUserRightsJson(std::string_view text, std::string& owner, std::vector<UserRights>& rights,
                         int64_t& expirySeconds);

}  // namespace veltr
