// What packets need of XML beyond pugixml: namespaces, and a tree that holds its texts as they were
// written, references and line ends included, so that saving it changes none of them.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace standin::xmp {

// Throws BadPacket. The tree that it leaves is shallow enough to be walked by recursion.
void LoadVerbatim(pugi::xml_document& document, std::string_view text);
std::string SaveVerbatim(const pugi::xml_document& document);

// From and to the form that the tree holds.
std::string ValueOf(pugi::xml_attribute attribute);
std::string ValueOf(pugi::xml_node element);
std::string Escape(std::string_view text);

bool IsText(std::string_view text);
// An ASCII name without a prefix.
bool IsName(std::string_view name);

// The child elements. The list is a copy, so they may be removed on the way.
std::vector<pugi::xml_node> Elements(pugi::xml_node parent);
// It has neither elements nor text. True for no element at all.
bool IsEmpty(pugi::xml_node element);

std::set<std::string> PrefixesBoundToOtherUris(pugi::xml_node root, const std::string& uri);

struct Name {
  std::string uri;  // Empty for none.
  std::string prefix;
  std::string local;
};

// The namespaces in force at an element.
class Scope {
 public:
  Scope() = default;
  // `outer` is the parent's, and outlives this one.
  Scope(pugi::xml_node element, const Scope* outer);

  Name Resolve(pugi::xml_node element) const;
  Name Resolve(pugi::xml_attribute attribute) const;
  std::optional<std::string> PrefixOf(const std::string& uri) const;

 private:
  std::string UriOf(const std::string& prefix) const;

  std::map<std::string, std::string> uris_;  // The default namespace has the prefix "".
  const Scope* outer_ = nullptr;
};

}  // namespace standin::xmp
