// Reads the Encrypt dictionary that VELTRSecurityData::FillEncryptDict writes.
#pragma once

#include <string>

#include "platform/morvane/types.h"

namespace veltr {

// A refusal is recorded as an event that names the check.
bool ValidateEncryptDict(NoxObjHandle encryptDict);

// Empty, after an event, for a dictionary that is not valid or holds no licence.
std::string ReadPublishingLicense(NoxObjHandle encryptDict);

}  // namespace veltr
