#include "auth/authority.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace veltr {
namespace {

constexpr size_t kNotFound = std::string_view::npos;

struct Origin {
  std::string_view scheme;
  std::string host;
  uint16_t port;

  bool operator==(const Origin&) const = default;
};

struct Scheme {
  std::string_view prefix;
  uint16_t defaultPort;
};

constexpr Scheme kSchemes[] = {{"https://", 443}, {"http://", 80}};

// Nothing for a URL with a blank, a control character, a backslash or a byte beyond ASCII.
std::optional<std::string> LowerCaseIfPlain(std::string_view url) {
  std::string lower;
  for (const char character : url) {
    if (character <= ' ' || character > '~' || character == '\\') return std::nullopt;
    const bool isUpper = character >= 'A' && character <= 'Z';
    lower += isUpper ? static_cast<char>(character - 'A' + 'a') : character;
  }
  return lower;
}

// A DNS name or an IP address, and no more: user information and escapes are refused, not skipped.
bool IsPlainHost(std::string_view host) {
  if (host.starts_with('[') && host.ends_with(']')) {
    return host.find_first_not_of("0123456789abcdef:.", 1) == host.size() - 1;
  }
  return !host.empty() &&
         host.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-.") == kNotFound;
}

std::optional<Origin> OriginOf(std::string_view url) {
  const std::string lower = LowerCaseIfPlain(url).value_or("");
  const Scheme* scheme = std::find_if(std::begin(kSchemes), std::end(kSchemes),
                                      [&](const Scheme& s) { return lower.starts_with(s.prefix); });
  if (scheme == std::end(kSchemes)) return std::nullopt;

  std::string_view host = std::string_view(lower).substr(scheme->prefix.size());
  host = host.substr(0, host.find('/'));
  uint16_t port = scheme->defaultPort;
  if (const size_t colon = host.rfind(':'); colon != kNotFound && !host.ends_with(']')) {
    const char* const last = host.data() + host.size();
    const auto [end, error] = std::from_chars(host.data() + colon + 1, last, port);
    if (error != std::errc() || end != last) return std::nullopt;
    host = host.substr(0, colon);
  }
  if (!IsPlainHost(host)) return std::nullopt;
  return Origin{scheme->prefix, std::string(host), port};
}

}  // namespace

std::string TokenUrlOf(std::string_view authority) {
  const size_t authorize = authority.rfind("/authorize");
  const std::string_view head = authority.substr(0, authorize);
  // In "https://authorize.example.com" that is the host, and the tokens must go to no other.
  if (authorize == kNotFound || head.ends_with(":/")) return std::string(authority);
  return std::string(head) + "/token/";
}

bool IsSameOrigin(std::string_view first, std::string_view second) {
  const std::optional<Origin> origin = OriginOf(first);
  return origin && origin == OriginOf(second);
}

bool IsCommonAuthority(std::string_view authority) { return authority.find("common") != kNotFound; }

std::string_view TenantSegmentOf(std::string_view authority) {
  if (authority.size() >= kAuthorizePath.size()) authority.remove_suffix(kAuthorizePath.size());
  const size_t slash = authority.rfind('/');
  return slash == kNotFound ? authority : authority.substr(slash + 1);
}

}  // namespace veltr
