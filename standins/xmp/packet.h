// An XMP packet as RDF/XML, for the XMP library and for the host's edits.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
}

namespace standin::xmp {

class BadPacket : public std::exception {
 public:
  // `reason` is a literal.
  explicit BadPacket(const char* reason) : reason_(reason) {}
  const char* what() const noexcept override { return reason_; }

 private:
  const char* reason_;
};

// The fields of a structure, by their names without a prefix.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct Property {
  std::string namespaceUri;
  std::string prefix;  // The packet's own choice, which means nothing.
  std::string name;
  std::string value;
  bool composite = false;
  std::vector<Fields> items;  // Of an array.
};

// All texts are UTF-8. What an edit does not touch is written back as it came, but for the quotes
// and blanks inside tags.
class Packet {
 public:
  // A blank text is a packet without properties. Throws BadPacket for what is not RDF/XML, and for
  // what only an attacker would write: a document type, with its entities, or endless nesting.
  explicit Packet(std::string_view text);
  ~Packet();

  // The top-level properties of all descriptions, in element or attribute form, in their order.
  std::vector<Property> Properties() const;

  // Takes the property out when `value` is empty. Throws std::invalid_argument for a name, prefix
  // or value that XML cannot hold.
  void Set(const std::string& namespaceUri, const std::string& suggestedPrefix,
           const std::string& name, const std::string& value);

  std::string Text() const;

 private:
  std::unique_ptr<pugi::xml_document> xml_;
  // What XML does not allow around the document, and packets have all the same.
  std::string byteOrderMark_;
  size_t trailingZeros_ = 0;
};

}  // namespace standin::xmp
