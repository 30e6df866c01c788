#include "standins/xmp/packet.h"

#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

#include "standins/xmp/xml.h"

namespace standin::xmp {
namespace {

constexpr char kRdf[] = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A description, or rdf:RDF itself.
using Visitor = std::function<void(pugi::xml_node element, const Scope& scope)>;

void VisitRdf(pugi::xml_node parent, const Scope& outer, const Visitor& visit) {
  for (const pugi::xml_node element : Elements(parent)) {
    const Scope scope(element, &outer);
    const Name name = scope.Resolve(element);
    if (name.uri == kRdf && name.local == "RDF") {
      visit(element, scope);
    } else {
      VisitRdf(element, scope, visit);
    }
  }
}

void VisitDescriptions(pugi::xml_node document, const Visitor& visit) {
  VisitRdf(document, Scope(), [&](pugi::xml_node rdf, const Scope& outer) {
    for (const pugi::xml_node element : Elements(rdf)) visit(element, Scope(element, &outer));
  });
}

pugi::xml_node FindRdf(pugi::xml_node document) {
  pugi::xml_node first;
  VisitRdf(document, Scope(), [&](pugi::xml_node rdf, const Scope&) {
    if (!first) first = rdf;
  });
  return first;
}

// The attributes of RDF itself, and those without a namespace, are syntax.
bool IsProperty(const Name& name) { return !name.uri.empty() && name.uri != kRdf; }

bool IsDescription(const Name& name) { return name.uri == kRdf && name.local == "Description"; }

Property SimpleProperty(const Name& name, std::string value) {
  return {name.uri, name.prefix, name.local, std::move(value), false, {}};
}

void ReadProperties(pugi::xml_node description, const Scope& scope, std::vector<Property>& into);

// The items of an rdf:Seq, rdf:Bag or rdf:Alt.
std::vector<Fields> ReadItems(pugi::xml_node array, const Scope& outer) {
  std::vector<Fields> items;
  const Scope arrayScope(array, &outer);
  for (const pugi::xml_node item : Elements(array)) {
    const Scope scope(item, &arrayScope);
    if (const Name name = scope.Resolve(item); name.uri != kRdf || name.local != "li") continue;
    std::vector<Property> properties;
    ReadProperties(item, scope, properties);
    Fields& fields = items.emplace_back();
    for (const Property& field : properties) fields.emplace_back(field.name, field.value);
  }
  return items;
}

void ReadProperties(pugi::xml_node description, const Scope& scope, std::vector<Property>& into) {
  for (const pugi::xml_attribute attribute : description.attributes()) {
    const Name name = scope.Resolve(attribute);
    if (IsProperty(name)) into.push_back(SimpleProperty(name, ValueOf(attribute)));
  }
  for (const pugi::xml_node element : Elements(description)) {
    const Scope inner(element, &scope);
    const Name name = inner.Resolve(element);
    if (IsDescription(name)) {
      ReadProperties(element, inner, into);  // The long form of a structure.
    } else if (IsProperty(name)) {
      const std::vector<pugi::xml_node> children = Elements(element);
      Property property = SimpleProperty(name, children.empty() ? ValueOf(element) : "");
      property.composite = !children.empty();
      if (property.composite) property.items = ReadItems(children.front(), inner);
      into.push_back(std::move(property));
    }
  }
}

bool HasProperties(pugi::xml_node description, const Scope& scope) {
  const auto attributes = description.attributes();
  return !Elements(description).empty() ||
         std::any_of(attributes.begin(), attributes.end(), [&](pugi::xml_attribute attribute) {
           return IsProperty(scope.Resolve(attribute));
         });
}

// Every occurrence that ReadProperties finds goes, and with it a description that held nothing
// else.
void RemoveFrom(pugi::xml_node description, const Scope& scope, const std::string& uri,
                const std::string& local) {
  const auto matches = [&](const Name& name) { return name.uri == uri && name.local == local; };
  bool removed = false;
  for (pugi::xml_attribute next = description.first_attribute(); next;) {
    const pugi::xml_attribute attribute = std::exchange(next, next.next_attribute());
    if (matches(scope.Resolve(attribute))) removed = description.remove_attribute(attribute);
  }
  for (const pugi::xml_node element : Elements(description)) {
    const Scope inner(element, &scope);
    if (const Name name = inner.Resolve(element); IsDescription(name)) {
      RemoveFrom(element, inner, uri, local);
    } else if (matches(name)) {
      removed = description.remove_child(element);
    }
  }
  if (removed && !HasProperties(description, scope)) description.parent().remove_child(description);
}

void Remove(pugi::xml_node document, const std::string& uri, const std::string& local) {
  VisitDescriptions(document, [&](pugi::xml_node description, const Scope& scope) {
    RemoveFrom(description, scope, uri, local);
  });
}

// Where a new property goes, and the prefix that its namespace has there.
struct Place {
  pugi::xml_node description;
  std::string prefix;
};

void Bind(pugi::xml_node element, const std::string& prefix, const std::string& uri) {
  element.append_attribute(("xmlns:" + prefix).c_str()) = Escape(uri).c_str();
}

pugi::xml_node AddRdf(pugi::xml_document& document) {
  const pugi::xml_node wrapper = document.document_element();
  pugi::xml_node parent = wrapper ? wrapper : document;
  // Between the processing instructions that open and close the packet, if it has them.
  const pugi::xml_node opening =
      parent.find_child([](pugi::xml_node node) { return node.type() == pugi::node_pi; });
  const pugi::xml_node rdf =
      opening ? parent.insert_child_after("rdf:RDF", opening) : parent.append_child("rdf:RDF");
  Bind(rdf, "rdf", kRdf);
  return rdf;
}

Place AddDescription(pugi::xml_document& document, const std::string& uri,
                     const std::string& suggestedPrefix) {
  pugi::xml_node rdf = FindRdf(document);
  if (!rdf) rdf = AddRdf(document);

  // All descriptions of a packet are about the same thing.
  std::string about;
  VisitDescriptions(document, [&](pugi::xml_node description, const Scope& scope) {
    for (const pugi::xml_attribute attribute : description.attributes()) {
      const Name name = scope.Resolve(attribute);
      if (about.empty() && name.uri == kRdf && name.local == "about") about = ValueOf(attribute);
    }
  });

  // A second meaning for a prefix would be sound XML, but it misleads simple readers.
  std::set<std::string> taken = PrefixesBoundToOtherUris(document, uri);
  taken.insert("rdf");
  Place place{rdf.append_child("rdf:Description"), suggestedPrefix};
  for (int number = 2; taken.contains(place.prefix); ++number) {
    place.prefix = suggestedPrefix + std::to_string(number);
  }
  if (std::string_view(rdf.name()) != "rdf:RDF") Bind(place.description, "rdf", kRdf);
  place.description.append_attribute("rdf:about") = Escape(about).c_str();
  Bind(place.description, place.prefix, uri);
  return place;
}

Place FindPlace(pugi::xml_node document, const std::string& uri) {
  Place place;
  VisitDescriptions(document, [&](pugi::xml_node description, const Scope& scope) {
    if (place.description) return;
    if (const auto prefix = scope.PrefixOf(uri)) place = {description, *prefix};
  });
  return place;
}

}  // namespace

Packet::Packet(std::string_view text) : xml_(std::make_unique<pugi::xml_document>()) {
  if (text.starts_with(kByteOrderMark)) byteOrderMark_ = kByteOrderMark;
  text.remove_prefix(byteOrderMark_.size());
  for (; text.ends_with('\0'); text.remove_suffix(1)) ++trailingZeros_;

  LoadVerbatim(*xml_, text);
  if (!FindRdf(*xml_) && !IsEmpty(xml_->document_element())) {
    throw BadPacket("The packet holds no RDF");
  }
}

Packet::~Packet() = default;

std::vector<Property> Packet::Properties() const {
  std::vector<Property> properties;
  VisitDescriptions(*xml_, [&](pugi::xml_node description, const Scope& scope) {
    ReadProperties(description, scope, properties);
  });
  return properties;
}

void Packet::Set(const std::string& namespaceUri, const std::string& suggestedPrefix,
                 const std::string& name, const std::string& value) {
  if (namespaceUri.empty() || !IsText(namespaceUri) || !IsText(value)) {
    throw std::invalid_argument("not an XML text");
  }
  if (value.empty()) return Remove(*xml_, namespaceUri, name);
  if (!IsName(suggestedPrefix) || !IsName(name)) throw std::invalid_argument("not an XML name");

  Remove(*xml_, namespaceUri, name);
  Place place = FindPlace(*xml_, namespaceUri);
  if (!place.description) place = AddDescription(*xml_, namespaceUri, suggestedPrefix);
  place.description.append_child((place.prefix + ":" + name).c_str()).text() =
      Escape(value).c_str();
}

std::string Packet::Text() const {
  return byteOrderMark_ + SaveVerbatim(*xml_) + std::string(trailingZeros_, '\0');
}

}  // namespace standin::xmp
