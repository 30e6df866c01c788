#include "standins/host/documents/objects.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace standin {
namespace {

class MemoryData : public StreamData {
 public:
  explicit MemoryData(std::string bytes)
      : bytes_(std::make_shared<const std::string>(std::move(bytes))) {}

  uint64_t Size() const override { return bytes_->size(); }
  std::unique_ptr<Stream> Open() const override { return std::make_unique<Reader>(bytes_); }

 private:
  struct Reader : MemoryReader {
    explicit Reader(const std::shared_ptr<const std::string>& bytes)
        : MemoryReader(*bytes), owner(bytes) {}
    std::shared_ptr<const std::string> owner;
  };

  std::shared_ptr<const std::string> bytes_;
};

// Hands `visit` each pointer that `object` holds, by reference.
template <typename Visit>
void ForEachChild(NoxObjRec& object, Visit visit) {
  if (auto* dict = object.If<NoxObjRec::Dict>()) {
    for (auto& entry : *dict) visit(entry.second);
  } else if (auto* array = object.If<NoxObjRec::Array>()) {
    for (NoxObjRec*& element : *array) visit(element);
  } else if (auto* stream = object.If<NoxObjRec::Stream>()) {
    visit(stream->dict);
  }
}

NoxObjRec::Dict& EntriesOf(NoxObjRec& object) {
  const auto* stream = object.If<NoxObjRec::Stream>();
  return (stream ? *stream->dict : object).As<NoxObjRec::Dict>();
}

}  // namespace

std::shared_ptr<const StreamData> DataInMemory(std::string bytes) {
  return std::make_shared<MemoryData>(std::move(bytes));
}

// Neither walk recurses: an outline or a thread of beads is a chain of any length.
std::vector<NoxObjRec*> Reachable(NoxObjRec& start) {
  std::vector<NoxObjRec*> found = {&start};
  std::unordered_set<const NoxObjRec*> seen = {&start};
  for (size_t next = 0; next < found.size(); ++next) {
    ForEachChild(*found[next], [&](NoxObjRec* child) {
      if (seen.insert(child).second) found.push_back(child);
    });
  }
  return found;
}

NoxObjRec& CopyObject(NoxObjRec& original, NoxDocRec& target, bool deep) {
  std::unordered_map<const NoxObjRec*, NoxObjRec*> copies;
  std::vector<NoxObjRec*> unlinked;  // Copies that still point at originals.
  const auto copyOf = [&](NoxObjRec& object) {
    if (object.IsNull()) return &NoxObjRec::Null();
    NoxObjRec*& copy = copies[&object];
    if (!copy) copy = unlinked.emplace_back(&target.New(object.value, object.indirect));
    return copy;
  };

  NoxObjRec* result = copyOf(original);
  while (!unlinked.empty()) {
    NoxObjRec* copy = unlinked.back();
    unlinked.pop_back();
    ForEachChild(*copy, [&](NoxObjRec*& child) {
      if (deep || !child->indirect) child = copyOf(*child);
    });
  }
  return *result;
}

std::unique_ptr<NoxDocRec> CopyDocument(const NoxDocRec& original) {
  auto copy = std::make_unique<NoxDocRec>();
  copy->trailer = &CopyObject(*original.trailer, *copy);
  copy->version = original.version;
  return copy;
}

std::string FormatReal(double value) {
  constexpr int kDecimals = 5;
  char digits[std::numeric_limits<double>::max_exponent10 + kDecimals + sizeof("-0.")];
  std::string text(
      digits,
      std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, kDecimals).ptr);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace standin

NoxObjRec& NoxObjRec::Null() {
  static NoxObjRec null;
  return null;
}

bool NoxObjRec::IsName(std::string_view text) const {
  const auto* name = std::get_if<Name>(&value);
  return name && name->text == text;
}

std::optional<double> NoxObjRec::Number() const {
  if (const auto* integer = std::get_if<int64_t>(&value)) return static_cast<double>(*integer);
  const auto* real = std::get_if<Real>(&value);
  if (!real) return std::nullopt;
  std::string_view text = real->text;
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

NoxObjRec& NoxObjRec::Get(std::string_view key) const {
  const auto* stream = std::get_if<Stream>(&value);
  const auto* dict = std::get_if<Dict>(stream ? &stream->dict->value : &value);
  if (!dict) return Null();
  const auto entry = dict->find(key);
  return entry != dict->end() ? *entry->second : Null();
}

NoxObjRec& NoxObjRec::Put(std::string_view key, NoxObjRec& entry) {
  standin::EntriesOf(*this)[std::string(key)] = &entry;
  return entry;
}

NoxObjRec& NoxObjRec::Put(std::string_view key, Value entry) {
  if (!document) throw standin::HostError(kHostErrWrongType);
  return Put(key, document->New(std::move(entry)));
}

void NoxObjRec::Remove(std::string_view key) { standin::EntriesOf(*this).erase(std::string(key)); }

NoxObjRec& NoxObjRec::Append(Value element) {
  Array& elements = As<Array>();
  return *elements.emplace_back(&document->New(std::move(element)));
}

NoxObjRec& NoxDocRec::New(NoxObjRec::Value value, bool indirect) {
  return objects.emplace_back(NoxObjRec{this, indirect, std::move(value)});
}

NoxObjRec& NoxDocRec::NewStream(std::string bytes) {
  return NewIndirect(
      NoxObjRec::Stream{&New(NoxObjRec::Dict{}), standin::DataInMemory(std::move(bytes))});
}
