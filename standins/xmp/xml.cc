#include "standins/xmp/xml.h"

#include <utf8.h>

#include <algorithm>
#include <new>
#include <span>
#include <sstream>

#include "standins/xmp/packet.h"

namespace standin::xmp {
namespace {

constexpr int kMaxDepth = 100;
// A property carries a copy of its URI, so a long one would let a small packet fill the memory.
constexpr size_t kMaxUriLength = 1024;
constexpr std::string_view kBlanks = " \t\r\n";

// The ASCII characters of names; those before the digits may also begin one.
constexpr std::string_view kAsciiNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789-.";
constexpr size_t kAsciiNameStarts = kAsciiNameCharacters.find('0');
constexpr char32_t kFirstNonAscii = 0x80;

struct CodePoints {
  char32_t first;
  char32_t last;
};

// Beyond ASCII, the characters that may begin a name, and those that may only follow its start.
constexpr CodePoints kNameStarts[] = {{0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},
                                      {0x370, 0x37D},   {0x37F, 0x1FFF},  {0x200C, 0x200D},
                                      {0x2070, 0x218F}, {0x2C00, 0x2FEF}, {0x3001, 0xD7FF},
                                      {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
constexpr CodePoints kNameFollowers[] = {{0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};

constexpr unsigned kVerbatim = pugi::parse_fragment | pugi::parse_ws_pcdata | pugi::parse_cdata |
                               pugi::parse_comments | pugi::parse_pi | pugi::parse_declaration |
                               pugi::parse_doctype;

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(kBlanks) == std::string_view::npos;
}

bool HasText(pugi::xml_node parent) {
  return parent.find_child([](pugi::xml_node node) {
    return node.type() == pugi::node_cdata ||
           (node.type() == pugi::node_pcdata && !IsBlank(node.value()));
  });
}

Name Split(std::string_view qualified) {
  const size_t colon = qualified.find(':');
  if (colon == std::string_view::npos) return {"", "", std::string(qualified)};
  return {"", std::string(qualified.substr(0, colon)), std::string(qualified.substr(colon + 1))};
}

// The prefix that the attribute binds, if it is a namespace declaration.
std::optional<std::string> DeclaredPrefix(pugi::xml_attribute attribute) {
  Name name = Split(attribute.name());
  if (name.prefix == "xmlns") return std::move(name.local);
  if (name.prefix.empty() && name.local == "xmlns") return "";
  return std::nullopt;
}

bool IsAmong(char32_t c, std::span<const CodePoints> ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [&](const CodePoints& range) { return range.first <= c && c <= range.last; });
}

bool MayBeginName(char32_t c) {
  if (c < kFirstNonAscii) return kAsciiNameCharacters.find(static_cast<char>(c)) < kAsciiNameStarts;
  return IsAmong(c, kNameStarts);
}

bool MayFollowInName(char32_t c) {
  if (c < kFirstNonAscii)
    return kAsciiNameCharacters.find(static_cast<char>(c)) != std::string_view::npos;
  return IsAmong(c, kNameStarts) || IsAmong(c, kNameFollowers);
}

// A name without a colon, in UTF-8 that has been checked.
bool IsLocalName(std::string_view name) {
  if (name.empty()) return false;
  auto next = name.begin();
  if (!MayBeginName(utf8::next(next, name.end()))) return false;
  while (next != name.end()) {
    if (!MayFollowInName(utf8::next(next, name.end()))) return false;
  }
  return true;
}

// pugixml checks only the first character of a name and lets colons stand anywhere in it. With
// namespaces, a name has at most one colon, and a name on either side. A declared prefix that is no
// name would be copied into the names of the properties written under it, which nothing could
// read again.
bool IsQualifiedName(std::string_view name) {
  const size_t colon = name.find(':');
  if (colon == std::string_view::npos) return IsLocalName(name);
  return IsLocalName(name.substr(0, colon)) && IsLocalName(name.substr(colon + 1));
}

// Attributes are saved in double quotes, whichever they came in.
void EscapeQuotes(pugi::xml_attribute attribute) {
  const std::string_view raw = attribute.value();
  if (raw.find('"') == std::string_view::npos) return;
  std::string escaped;
  for (const char c : raw) escaped += c == '"' ? "&quot;" : std::string(1, c);
  attribute = escaped.c_str();
}

bool HasQualifiedNames(pugi::xml_node element) {
  const auto attributes = element.attributes();
  return IsQualifiedName(element.name()) &&
         std::all_of(attributes.begin(), attributes.end(), [](pugi::xml_attribute attribute) {
           return IsQualifiedName(attribute.name());
         });
}

// pugixml parses and walks without recursion, so this sees a tree of any depth in safety.
struct Admission : pugi::xml_tree_walker {
  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_doctype) throw BadPacket("The packet declares a document type");
    if (depth() > kMaxDepth) throw BadPacket("The packet is nested too deeply");
    if (node.type() == pugi::node_element && !HasQualifiedNames(node)) {
      throw BadPacket("The packet has a name that namespaces do not allow");
    }
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (DeclaredPrefix(attribute) && std::string_view(attribute.value()).size() > kMaxUriLength) {
        throw BadPacket("The packet names too long a namespace");
      }
      EscapeQuotes(attribute);
    }
    return true;
  }
};

// Has pugixml read a piece of the packet again, now with its conversions.
pugi::xml_document Convert(const std::string& xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(
      xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
  if (!result) throw BadPacket(result.description());
  return document;
}

}  // namespace

void LoadVerbatim(pugi::xml_document& document, std::string_view text) {
  if (!IsText(text)) throw BadPacket("The packet holds bytes that are no XML characters");
  // pugixml takes the last character for a terminator, so it gets one.
  const std::string terminated(text);
  const pugi::xml_parse_result result = document.load_buffer(
      terminated.c_str(), terminated.size() + 1, kVerbatim, pugi::encoding_utf8);
  if (result.status == pugi::status_out_of_memory) throw std::bad_alloc();
  if (!result) throw BadPacket(result.description());
  if (HasText(document) || Elements(document).size() > 1) {
    throw BadPacket("The packet is not one XML element");
  }
  Admission admission;
  document.traverse(admission);
}

std::string SaveVerbatim(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "", pugi::format_raw | pugi::format_no_escapes | pugi::format_no_declaration,
                pugi::encoding_utf8);
  return text.str();
}

std::string ValueOf(pugi::xml_attribute attribute) {
  std::string raw = attribute.value();
  if (raw.find_first_of("&\t\r\n") == std::string::npos) return raw;
  return Convert("<a b=\"" + raw + "\"/>").first_child().first_attribute().value();
}

std::string ValueOf(pugi::xml_node element) {
  std::string value;
  for (const pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_cdata && child.type() != pugi::node_pcdata) continue;
    const std::string raw = child.value();
    const bool plain = child.type() == pugi::node_cdata || raw.find_first_of("&\r") == raw.npos;
    value += plain ? raw : Convert("<a>" + raw + "</a>").first_child().child_value();
  }
  return value;
}

std::string Escape(std::string_view text) {
  constexpr std::string_view kSpecial = "&<>\"\t\r\n";
  constexpr const char* kReferences[] = {"&amp;", "&lt;",  "&gt;", "&quot;",
                                         "&#9;",  "&#13;", "&#10;"};
  std::string escaped;
  for (const char c : text) {
    const size_t index = kSpecial.find(c);
    escaped += index == std::string_view::npos ? std::string(1, c) : kReferences[index];
  }
  return escaped;
}

bool IsText(std::string_view text) {
  const auto isControl = [](char c) {
    return c >= '\0' && c < ' ' && kBlanks.find(c) == std::string_view::npos;
  };
  return utf8::is_valid(text.begin(), text.end()) &&
         std::none_of(text.begin(), text.end(), isControl);
}

bool IsName(std::string_view name) {
  return !name.empty() && kAsciiNameCharacters.find(name.front()) < kAsciiNameStarts &&
         name.find_first_not_of(kAsciiNameCharacters) == std::string_view::npos;
}

std::vector<pugi::xml_node> Elements(pugi::xml_node parent) {
  std::vector<pugi::xml_node> elements;
  for (const pugi::xml_node child : parent.children()) {
    if (child.type() == pugi::node_element) elements.push_back(child);
  }
  return elements;
}

bool IsEmpty(pugi::xml_node element) { return Elements(element).empty() && !HasText(element); }

std::set<std::string> PrefixesBoundToOtherUris(pugi::xml_node root, const std::string& uri) {
  std::set<std::string> prefixes;
  for (const pugi::xml_attribute attribute : root.attributes()) {
    const std::optional<std::string> prefix = DeclaredPrefix(attribute);
    if (prefix && ValueOf(attribute) != uri) prefixes.insert(*prefix);
  }
  for (const pugi::xml_node element : Elements(root)) {
    prefixes.merge(PrefixesBoundToOtherUris(element, uri));
  }
  return prefixes;
}

Scope::Scope(pugi::xml_node element, const Scope* outer) : outer_(outer) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (const auto prefix = DeclaredPrefix(attribute)) uris_[*prefix] = ValueOf(attribute);
  }
}

Name Scope::Resolve(pugi::xml_node element) const {
  Name name = Split(element.name());
  name.uri = UriOf(name.prefix);
  return name;
}

Name Scope::Resolve(pugi::xml_attribute attribute) const {
  Name name = Split(attribute.name());
  // The default namespace does not reach attributes.
  if (!name.prefix.empty()) name.uri = UriOf(name.prefix);
  return name;
}

std::optional<std::string> Scope::PrefixOf(const std::string& uri) const {
  for (const Scope* scope = this; scope; scope = scope->outer_) {
    for (const auto& [prefix, bound] : scope->uris_) {
      if (bound == uri && !prefix.empty() && UriOf(prefix) == uri) return prefix;
    }
  }
  return std::nullopt;
}

std::string Scope::UriOf(const std::string& prefix) const {
  for (const Scope* scope = this; scope; scope = scope->outer_) {
    if (const auto found = scope->uris_.find(prefix); found != scope->uris_.end()) {
      return found->second;
    }
  }
  return {};
}

}  // namespace standin::xmp
