// Tells the user why a document does not open, or why something is refused.
#pragma once

#include "platform/mipns/error.h"
#include "platform/morvane/alert.h"
#include "platform/morvane/types.h"
#include "resources/string_ids.h"
#include "security/security_data.h"

namespace veltr {

void ShowErrorAlert(PDDoc document, StringId message, AlertIcon icon = AlertIcon::kCaution);

// In our own words where we have some for the error, else with its first sentence.
void ShowMipErrorAlert(const VELTRSecurityData& data, PDDoc document, const mipns::Error& error);

}  // namespace veltr
