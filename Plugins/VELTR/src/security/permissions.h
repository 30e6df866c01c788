// What a session's usage rights allow in the host.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/morvane/security_handler.h"

namespace veltr {

struct UsageRights {
  bool canEdit = false;
  bool canExport = false;
  bool canPrint = false;
  bool canExtract = false;
  bool canComment = false;
  bool canExtractContent = false;
  bool canView = false;
  bool canEditRightsData = false;
};

inline constexpr UsageRights kOwnerRights = {true, true, true, true, true, true, true, true};

// The rights that follow from the answers for the single right names, such as "VIEW".
UsageRights DeriveUsageRights(const std::function<bool(const char* right)>& isGranted);

Permission LookUpPermission(const UsageRights& rights, uint32_t objectKind, uint32_t operation);

}  // namespace veltr
