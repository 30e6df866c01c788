// The object model behind the Nox table. It needs no running host.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/morvane/nox.h"
#include "standins/host/core/streams.h"
#include "standins/host/error.h"

namespace standin {

// The stored bytes of a stream object, wherever they lie. They never change, so copies share them.
class StreamData {
 public:
  virtual ~StreamData() = default;

  virtual uint64_t Size() const = 0;
  // The reader keeps alive what it reads.
  virtual std::unique_ptr<Stream> Open() const = 0;
};

std::shared_ptr<const StreamData> DataInMemory(std::string bytes);

}  // namespace standin

struct NoxObjRec {
  // As a file has it, so that no digit is lost.
  struct Real {
    std::string text;
  };
  // Without the slash, like the keys of a dictionary.
  struct Name {
    std::string text;
  };
  struct String {
    std::string bytes;
    bool hex = false;
  };
  using Dict = std::map<std::string, NoxObjRec*, std::less<>>;
  using Array = std::vector<NoxObjRec*>;
  struct Stream {
    NoxObjRec* dict;  // Without "Length", which belongs to a file.
    std::shared_ptr<const standin::StreamData> data;
    bool encrypted = false;  // By the handler that the document was opened with.
  };
  // In the order of NoxType.
  using Value =
      std::variant<std::monostate, int64_t, Real, bool, Name, String, Dict, Array, Stream>;

  static NoxObjRec& Null();

  NoxType Type() const { return static_cast<NoxType>(value.index()); }
  bool IsNull() const { return Type() == NoxType::kNull; }
  bool IsName(std::string_view text) const;
  // Of an integer or a real.
  std::optional<double> Number() const;

  // Null for an object of another type.
  template <typename Kind>
  Kind* If() {
    return std::get_if<Kind>(&value);
  }

  // Throws HostError for an object of another type.
  template <typename Kind>
  Kind& As() {
    if (Kind* kind = If<Kind>()) return *kind;
    throw standin::HostError(kHostErrWrongType);
  }

  // An entry of a dictionary, or of a stream's. The null object when there is no such thing.
  NoxObjRec& Get(std::string_view key) const;
  // Both answer the entry. The second form makes it, as a direct object.
  NoxObjRec& Put(std::string_view key, NoxObjRec& entry);
  NoxObjRec& Put(std::string_view key, Value entry);
  void Remove(std::string_view key);
  // Adds a new direct object to an array, and answers it.
  NoxObjRec& Append(Value element);

  NoxDocRec* document = nullptr;
  bool indirect = false;
  Value value;
};

// Owns its objects, which keep their addresses for as long as it lives.
struct NoxDocRec {
  NoxDocRec() = default;
  NoxDocRec(const NoxDocRec&) = delete;
  NoxDocRec& operator=(const NoxDocRec&) = delete;

  NoxObjRec& New(NoxObjRec::Value value, bool indirect = false);
  NoxObjRec& NewIndirect(NoxObjRec::Value value) { return New(std::move(value), true); }
  NoxObjRec& NewStream(std::string bytes);

  NoxObjRec& Root() const { return trailer->Get("Root"); }
  NoxObjRec& Info() const { return trailer->Get("Info"); }

  std::deque<NoxObjRec> objects;
  // Without the entries that describe a file's layout, such as "Size" and "Prev".
  NoxObjRec* trailer = &New(NoxObjRec::Dict{});
  std::string version = "1.7";
  std::vector<int64_t> revisionEnds;  // Newest first.
  bool dirty = false;
  uint32_t flags = 0;
};

namespace standin {

// `start` and all that it leads to, each once, in an order that depends only on the structure.
std::vector<NoxObjRec*> Reachable(NoxObjRec& start);

// A copy of `original` in `target`. Unless it is `deep`, it refers to the same indirect objects.
// Streams are copied as they are stored.
NoxObjRec& CopyObject(NoxObjRec& original, NoxDocRec& target, bool deep = true);

// A copy of what the trailer leads to.
std::unique_ptr<NoxDocRec> CopyDocument(const NoxDocRec& original);

// A number as PDF writes it: no exponent, at most five decimals.
std::string FormatReal(double value);

}  // namespace standin
