#include "url/ipv6.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "strings/characters.h"
#include "strings/string_utils.h"

namespace veltr {
namespace {

using StringUtils::kNoPosition;

constexpr size_t kShortestLiteral = 2;
constexpr size_t kLongestLiteral = 45;
constexpr size_t kGroups = 8;
constexpr size_t kGroupDigits = 4;
constexpr size_t kMostGroupsBeforeOctets = 5;
constexpr size_t kOctets = 4;
constexpr size_t kOctetDigits = 3;

std::string WithoutEscapedBrackets(std::string_view literal) {
  std::string text;
  while (!literal.empty()) {
    if (StringUtils::TakePrefix(literal, "%5D")) continue;
    text += literal.front();
    literal.remove_prefix(1);
  }
  return text;
}

// Empty fields count; an empty text has none.
StringList Fields(std::string_view text, char separator) {
  StringList fields(text.empty() ? 0 : 1);
  for (const char c : text) {
    if (c == separator) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

bool IsGroup(const std::string& text) {
  return text.size() <= kGroupDigits && std::all_of(text.begin(), text.end(), IsHexDigit);
}

bool IsOctet(const std::string& text) {
  return !text.empty() && text.size() <= kOctetDigits &&
         std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

bool IsWellFormed(std::string_view literal) {
  if (literal.size() < kShortestLiteral || literal.size() > kLongestLiteral) return false;
  StringList groups = Fields(WithoutEscapedBrackets(literal), ':');
  if (groups.empty() || groups.size() > kGroups) return false;
  if (groups.back().find('.') != kNoPosition) {
    const StringList octets = Fields(groups.back(), '.');
    groups.pop_back();
    if (groups.size() > kMostGroupsBeforeOctets || octets.size() != kOctets ||
        !std::all_of(octets.begin(), octets.end(), IsOctet)) {
      return false;
    }
  }
  return std::all_of(groups.begin(), groups.end(), IsGroup);
}

// Turns a dotted tail into two groups. False when an octet is too large.
bool ConvertOctets(std::string& literal) {
  if (literal.find('.') == kNoPosition) return true;
  const size_t tail = literal.rfind(':') + 1;
  const StringList octets = Fields(literal.substr(tail), '.');
  literal.resize(tail);
  for (size_t i = 0; i < kOctets; ++i) {
    const auto octet = static_cast<size_t>(std::stoi(octets[i]));
    if (octet > UINT8_MAX) return false;
    if (i == kOctets / 2) literal += ':';
    literal += {kLowerHexDigits[octet / 16], kLowerHexDigits[octet % 16]};
  }
  return true;
}

std::optional<std::string> Expanded(std::string literal) {
  if (!ConvertOctets(literal)) return std::nullopt;
  const size_t gap = literal.find("::");
  StringList groups = Fields(literal.substr(0, gap), ':');
  if (gap != kNoPosition) {
    const StringList tail = Fields(literal.substr(gap + 2), ':');
    groups.resize(std::max(groups.size() + 1, kGroups - tail.size()), "0");
    groups.insert(groups.end(), tail.begin(), tail.end());
  }
  if (groups.size() != kGroups) return std::nullopt;

  std::string text;
  for (const std::string& group : groups) {
    if (group.empty()) return std::nullopt;
    if (!text.empty()) text += ':';
    text.append(kGroupDigits - group.size(), '0').append(group);
  }
  return text;
}

}  // namespace

bool CheckIPv6Literal(std::string_view literal, UrlError& error) {
  error = IsWellFormed(literal) ? UrlError::kNone : UrlError::kBadIPv6Literal;
  return error == UrlError::kNone;
}

bool ExpandIPv6Literal(std::string_view literal, HeapPtr<char>& expanded, UrlError& error) {
  const std::optional<std::string> text =
      IsWellFormed(literal) ? Expanded(WithoutEscapedBrackets(literal)) : std::nullopt;
  if (!text) {
    error = UrlError::kBadParameter;
    return false;
  }
  const auto size = static_cast<uint32_t>(text->size() + 1);
  expanded.reset(static_cast<char*>(MemDupOnHeap(text->c_str(), size)));
  error = expanded ? UrlError::kNone : UrlError::kOutOfMemory;
  return expanded != nullptr;
}

}  // namespace veltr
