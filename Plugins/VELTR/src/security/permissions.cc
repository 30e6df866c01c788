#include "security/permissions.h"

#include <initializer_list>

namespace veltr {
namespace {

using Right = bool UsageRights::*;
constexpr Right kEdit = &UsageRights::canEdit;
constexpr Right kExport = &UsageRights::canExport;
constexpr Right kPrint = &UsageRights::canPrint;
constexpr Right kExtract = &UsageRights::canExtract;
constexpr Right kComment = &UsageRights::canComment;
constexpr Right kContent = &UsageRights::canExtractContent;
constexpr Right kView = &UsageRights::canView;
constexpr Right kRightsData = &UsageRights::canEditRightsData;

template <Right... Rights>
bool AllOf(const UsageRights& held) {
  return (true && ... && (held.*Rights));
}

template <Right... Rights>
bool AnyOf(const UsageRights& held) {
  return (false || ... || (held.*Rights));
}

bool Always(const UsageRights& /*held*/) { return true; }
bool Never(const UsageRights& /*held*/) { return false; }

class NumberSet {
 public:
  constexpr NumberSet(std::initializer_list<uint32_t> numbers) {
    for (const uint32_t number : numbers) bits_ |= 1U << number;
  }

  bool Has(uint32_t number) const { return number < kOperationCount && (bits_ >> number & 1U); }

 private:
  uint32_t bits_ = 0;
};

// An operation is granted when one of its rules holds, and is left to the host when it has none.
// The numbers are the host's; those that mean something to us elsewhere have names.
struct Rule {
  NumberSet objectKinds;
  NumberSet operations;
  bool (*holds)(const UsageRights&);
};

// clang-format off
constexpr Rule kRules[] = {
    {{kObjectDocument}, {1}, AllOf<kEdit, kExport, kPrint, kExtract, kComment, kContent,
                                   kRightsData>},
    {{kObjectDocument}, {kOperationEdit, 20}, AllOf<kEdit>},
    {{kObjectDocument}, {kOperationCopy, 6, 7}, AllOf<kContent>},
    {{kObjectDocument}, {kOperationOpen}, AllOf<kView>},
    {{kObjectDocument}, {kOperationSecure}, AllOf<kRightsData>},
    {{kObjectDocument}, {kOperationPrint, 11}, AllOf<kPrint>},
    {{kObjectDocument}, {19, 29}, AnyOf<kEdit, kComment>},
    {{kObjectDocument}, {21}, AllOf<kExport>},
    {{kObjectDocument}, {22, 30, 31}, Always},

    {{2}, {1}, Never},
    {{2}, {2, 3, 4, 5, 13, 14, 16, 17, 18}, AllOf<kEdit>},
    {{2}, {21}, AllOf<kExport>},
    {{2}, {22}, AnyOf<kEdit, kExport, kExtract>},

    {{3}, {1}, AllOf<kEdit, kExport>},
    {{3}, {2, 3, 4, 20}, AllOf<kEdit>},
    {{3}, {21}, AllOf<kExport>},
    {{3}, {22}, AnyOf<kEdit, kExport>},

    {{4}, {1, 22}, AnyOf<kEdit, kExport>},
    {{4}, {2, 3, 4}, AllOf<kEdit>},
    {{4}, {21}, AllOf<kExport>},

    {{5}, {1}, AllOf<kEdit, kExport>},
    {{5}, {2, 3}, AllOf<kEdit>},
    {{5}, {21}, AllOf<kExport>},
    {{5}, {22}, AnyOf<kEdit, kExport>},

    {{6, 10}, {1}, AllOf<kExport, kComment, kContent>},
    {{6, 10}, {2, 3, 4, 15, 20}, AllOf<kComment>},
    {{6, 10}, {5}, AnyOf<kContent, kComment>},
    {{6, 10}, {21}, AnyOf<kComment, kExport>},
    {{6, 10}, {22}, AnyOf<kContent, kComment, kExport>},

    {{7}, {1, 25}, AllOf<kEdit>},
    {{7}, {2, 3, 4, 21}, AllOf<kEdit, kComment>},
    {{7}, {12, 20}, AnyOf<kEdit, kComment>},
    {{7}, {21}, AllOf<kExport>},
    {{7}, {22, 24}, Always},

    {{8}, {1, 2, 3, 4}, AllOf<kEdit, kComment>},
    {{8}, {12, 22}, AnyOf<kEdit, kComment>},
};
// clang-format on

}  // namespace

UsageRights DeriveUsageRights(const std::function<bool(const char* right)>& isGranted) {
  UsageRights rights;
  rights.canView = isGranted("VIEW");
  rights.canEdit = isGranted("EDIT");
  rights.canExtract = rights.canExtractContent = isGranted("EXTRACT");
  rights.canPrint = isGranted("PRINT");
  rights.canComment = rights.canEdit || isGranted("COMMENT");
  rights.canExport = rights.canExtractContent || isGranted("EXPORT");
  rights.canEditRightsData = isGranted("EDITRIGHTSDATA");
  return rights;
}

Permission LookUpPermission(const UsageRights& rights, uint32_t objectKind, uint32_t operation) {
  Permission answer = Permission::kUnknownObject;
  for (const Rule& rule : kRules) {
    if (!rule.objectKinds.Has(objectKind)) continue;
    if (rule.operations.Has(operation)) {
      if (rule.holds(rights)) return Permission::kGranted;
      answer = Permission::kDenied;
    } else if (answer == Permission::kUnknownObject) {
      answer = Permission::kUndecided;
    }
  }
  return answer;
}

}  // namespace veltr
