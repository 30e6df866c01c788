#include "standins/tenant/tenant.h"

#include <algorithm>

namespace standin {

std::optional<std::string> Tenant::FindUser(std::string_view email) const {
  for (const std::string& user : users) {
    if (IsSameAddress(user, email)) return user;
  }
  return std::nullopt;
}

const ProtectionTemplate* Tenant::FindTemplate(std::string_view templateId) const {
  for (const ProtectionTemplate& candidate : templates) {
    if (candidate.id == templateId) return &candidate;
  }
  return nullptr;
}

bool IsSameAddress(std::string_view first, std::string_view second) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                    [&](char a, char b) { return lower(a) == lower(b); });
}

}  // namespace standin
