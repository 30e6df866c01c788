// The input is two lines: a URL, and another to resolve against it and to compare it with.
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "auth/authority.h"
#include "fuzz/harness.h"
#include "fuzz/linked_host.h"
#include "url/ipv6.h"
#include "url/url_comparison.h"
#include "url/url_record.h"
#include "url/url_resolution.h"

namespace fuzz {
namespace {

using namespace veltr;

constexpr uint32_t kOrigin = kUrlCompareScheme | kUrlCompareHost | kUrlComparePort;
constexpr uint32_t kEverything = kOrigin | kUrlCompareUser | kUrlComparePassword | kUrlComparePath |
                                 kUrlCompareQuery | kUrlIgnoreEscapeCase;

UrlRelation Relation(const std::string& a, const std::string& b, uint32_t flags) {
  UrlError error{};
  return CompareUrls(a.c_str(), b.c_str(), flags, error);
}

UrlRelation Mirrored(UrlRelation relation) {
  using enum UrlRelation;
  if (relation == kFirstFolderHoldsSecond) return kSecondFolderHoldsFirst;
  return relation == kSecondFolderHoldsFirst ? kFirstFolderHoldsSecond : relation;
}

// Asks for the size first, which must then be just enough.
template <typename Produce>
std::optional<std::string> Produced(Produce produce) {
  size_t needed = 0;
  UrlError error{};
  REQUIRE(!produce(nullptr, needed, error));
  if (error != UrlError::kBufferTooSmall) return std::nullopt;

  const auto buffer = std::make_unique<char[]>(needed);
  size_t size = needed;
  REQUIRE(produce(buffer.get(), size, error));
  REQUIRE(size + 1 == needed && std::strlen(buffer.get()) == size);
  return buffer.get();
}

void CheckIPv6(std::string_view literal) {
  UrlError error{};
  HeapPtr<char> expanded;
  if (!ExpandIPv6Literal(literal, expanded, error)) return;
  REQUIRE(CheckIPv6Literal(literal, error));
  HeapPtr<char> again;
  REQUIRE(ExpandIPv6Literal(expanded.get(), again, error));
  REQUIRE(std::strcmp(again.get(), expanded.get()) == 0);
}

void CheckAlone(const std::string& url) {
  UrlRecord record;
  if (ParseUrl(url.c_str(), &record) != UrlError::kNone) return;
  if (record.hostKind == UrlHostKind::kIPv6Literal) CheckIPv6(record.host);
  const std::optional<std::string> normal =
      Produced([&](char* buffer, size_t& size, UrlError& error) {
        return NormalizeUrl(url.c_str(), buffer, size, error);
      });
  REQUIRE(normal);
  // A URL that tokens may be sent to leads to the same server in every form that we give it.
  if (IsSameOrigin(url, url)) REQUIRE(IsSameOrigin(url, *normal));
}

}  // namespace

void Fuzz(std::string_view input) {
  const StLinkedHost host;
  input = TakeField(input, '\0');
  const std::string first(TakeField(input, '\n'));
  const std::string second(input);
  CheckAlone(first);

  Produced([&](char* buffer, size_t& size, UrlError& error) {
    return ResolveUrl(first.c_str(), second.c_str(), buffer, size, error);
  });
  REQUIRE(Relation(first, second, kEverything) == Mirrored(Relation(second, first, kEverything)));

  // Sign-in reads origins by itself, and must never see one where the general parser sees two.
  if (IsSameOrigin(first, second)) {
    REQUIRE(Relation(first, second, kOrigin) != UrlRelation::kDifferent);
  }
  if (IsSameOrigin(first, first)) REQUIRE(IsSameOrigin(first, TokenUrlOf(first)));
  TenantSegmentOf(first);
}

}  // namespace fuzz
