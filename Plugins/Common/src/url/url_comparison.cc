#include "url/url_comparison.h"

#include <string>
#include <string_view>

#include "strings/string_utils.h"
#include "url/ipv6.h"
#include "url/url_record.h"
#include "url/working_url.h"

namespace veltr {
namespace {

struct TextComponent {
  std::string_view UrlRecord::*text;
  uint32_t compareFlag;
  uint32_t ignoreCaseFlag;
};

constexpr TextComponent kTextComponents[] = {
    {&UrlRecord::host, kUrlCompareHost, kUrlCompareHost},
    {&UrlRecord::user, kUrlCompareUser, kUrlIgnoreUserCase},
    {&UrlRecord::password, kUrlComparePassword, kUrlIgnorePasswordCase},
    {&UrlRecord::query, kUrlCompareQuery, kUrlIgnoreQueryCase},
};

bool Equal(std::string_view a, std::string_view b, bool ignoreCase) {
  return ignoreCase ? StringUtils::EqualIgnoringCase(a, b) : a == b;
}

std::string_view ThroughStop(std::string_view text, char stop) {
  const size_t position = stop ? text.find(stop) : StringUtils::kNoPosition;
  return position == StringUtils::kNoPosition ? text : text.substr(0, position + 1);
}

bool AgreeApartFromPath(const UrlRecord& a, const UrlRecord& b, uint32_t flags) {
  if ((flags & kUrlCompareScheme) && a.schemeId != b.schemeId) return false;
  if ((flags & kUrlComparePort) && a.port != b.port) return false;
  for (const auto& [text, compareFlag, ignoreCaseFlag] : kTextComponents) {
    if ((flags & compareFlag) && !Equal(a.*text, b.*text, flags & ignoreCaseFlag)) return false;
  }
  return true;
}

UrlRelation RelatePaths(const UrlRecord& a, const UrlRecord& b, uint32_t flags) {
  const bool areFiles = (flags & kUrlCompareScheme) && a.schemeId == UrlScheme::kFile;
  const bool ignoreCase = areFiles || (flags & kUrlIgnorePathCase);
  const std::string pathA = NormalizedPath(a.path, flags & kUrlIgnoreEscapeCase);
  const std::string pathB = NormalizedPath(b.path, flags & kUrlIgnoreEscapeCase);
  if (Equal(pathA, pathB, ignoreCase)) return UrlRelation::kSame;

  const std::string_view folderA = FolderOf(pathA);
  const std::string_view folderB = FolderOf(pathB);
  if (!Equal(folderA.substr(0, folderB.size()), folderB.substr(0, folderA.size()), ignoreCase)) {
    return UrlRelation::kDifferent;
  }
  if (folderA.size() == folderB.size()) return UrlRelation::kSameFolder;
  return folderA.size() < folderB.size() ? UrlRelation::kFirstFolderHoldsSecond
                                         : UrlRelation::kSecondFolderHoldsFirst;
}

UrlRelation Relate(UrlRecord a, UrlRecord b, uint32_t flags, UrlError& error) {
  HeapPtr<char> hostA;
  HeapPtr<char> hostB;
  if ((flags & kUrlCompareHost) && a.hostKind == UrlHostKind::kIPv6Literal &&
      b.hostKind == UrlHostKind::kIPv6Literal) {
    if (!ExpandIPv6Literal(a.host, hostA, error) || !ExpandIPv6Literal(b.host, hostB, error)) {
      return UrlRelation::kFailed;
    }
    a.host = hostA.get();
    b.host = hostB.get();
  }
  if (!AgreeApartFromPath(a, b, flags)) return UrlRelation::kDifferent;
  return flags & kUrlComparePath ? RelatePaths(a, b, flags) : UrlRelation::kSame;
}

}  // namespace

UrlRelation CompareUrls(const char* a, const char* b, uint32_t flags, UrlError& error) {
  WorkingUrl first;
  WorkingUrl second;
  if (!first.Parse(a, error) || !second.Parse(b, error)) return UrlRelation::kFailed;
  return Relate(first.Record(), second.Record(), flags, error);
}

bool CompareUrlPart(const char* a, size_t lengthA, const char* b, size_t lengthB, char stop,
                    bool ignoreCase) {
  const std::string_view textA(a, a ? lengthA : 0);
  const std::string_view textB(b, b ? lengthB : 0);
  if (a && b) return Equal(ThroughStop(textA, stop), ThroughStop(textB, stop), ignoreCase);
  const std::string_view other = a ? textA : textB;
  return other.empty() || other.front() == stop;
}

}  // namespace veltr
