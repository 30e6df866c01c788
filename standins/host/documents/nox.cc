#include "standins/host/documents/nox.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "standins/host/core/atoms.h"
#include "standins/host/core/heap.h"
#include "standins/host/documents/document.h"
#include "standins/host/documents/stream_content.h"
#include "standins/host/gate.h"

namespace standin {
namespace {

using Array = NoxObjRec::Array;
using Dict = NoxObjRec::Dict;
using Name = NoxObjRec::Name;
using String = NoxObjRec::String;

constexpr uint32_t kMaxArrayLength = 1 << 24;

bool IsOpen(NoxDoc document) {
  return Documents::Get().loans.Holds(document) || Documents::Find(document);
}

NoxDocRec& DocumentOf(NoxDoc handle) {
  if (!IsOpen(handle)) throw HostError(kHostErrBadParameter);
  return *handle;
}

NoxObjRec& ObjectOf(NoxObjHandle handle) {
  if (!handle) throw HostError(kHostErrBadParameter);
  return *handle;
}

// An object that may become an entry of `container`.
NoxObjRec& MemberOf(const NoxObjRec& container, NoxObjHandle handle) {
  NoxObjRec& object = ObjectOf(handle);
  if (!object.IsNull() && object.document != container.document) {
    throw HostError(kHostErrBadParameter);
  }
  return object;
}

NoxObjHandle Make(NoxDoc document, bool indirect, NoxObjRec::Value value) {
  Gate::Get().Allocate();
  return &DocumentOf(document).New(std::move(value), indirect);
}

int32_t Saturate(double value) {
  using Limits = std::numeric_limits<int32_t>;
  return static_cast<int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

double NumberOf(NoxObjHandle object) {
  const std::optional<double> number = ObjectOf(object).Number();
  if (!number) throw HostError(kHostErrWrongType);
  return *number;
}

const std::string& BytesOf(NoxObjHandle object, uint32_t* length) {
  const std::string& bytes = ObjectOf(object).As<String>().bytes;
  if (length) *length = static_cast<uint32_t>(bytes.size());
  return bytes;
}

// A stream stands for its dictionary.
NoxObjRec& DictOf(NoxObjHandle handle) {
  NoxObjRec& object = ObjectOf(handle);
  if (object.Type() != NoxType::kStream) object.As<Dict>();
  return object;
}

namespace nox {

constexpr char kName[] = "nox";

NoxDoc New(uint32_t) {
  Gate::Get().Allocate();
  auto document = std::make_unique<NoxDocRec>();
  document->trailer->Put("Root", document->NewIndirect(Dict{}));
  return Documents::Get().loans.Lend(std::move(document));
}

void Close(NoxDoc document) { Documents::Get().loans.TakeBack(document); }
QSBool IsValid(NoxDoc document) { return IsOpen(document); }
NoxObjHandle GetRoot(NoxDoc document) { return &DocumentOf(document).Root(); }
NoxObjHandle GetInfo(NoxDoc document) { return &DocumentOf(document).Info(); }
void SetDirty(NoxDoc document, QSBool dirty) { DocumentOf(document).dirty = dirty; }

void EnumerateRevisions(NoxDoc document, NoxOffsetProc proc, void* clientData) {
  for (const int64_t end : DocumentOf(document).revisionEnds) {
    if (!CallPlugin(proc, end, clientData)) return;
  }
}

NoxObjHandle Null() { return &NoxObjRec::Null(); }

NoxObjHandle NewBoolean(NoxDoc document, QSBool indirect, QSBool value) {
  return Make(document, indirect, value != 0);
}

NoxObjHandle NewInteger64(NoxDoc document, QSBool indirect, int64_t value) {
  return Make(document, indirect, value);
}

NoxObjHandle NewInteger(NoxDoc document, QSBool indirect, int32_t value) {
  return NewInteger64(document, indirect, value);
}

NoxObjHandle NewFixed(NoxDoc document, QSBool indirect, QSFixed value) {
  return Make(document, indirect,
              NoxObjRec::Real{FormatReal(static_cast<double>(value) / kFixedOne)});
}

NoxObjHandle NewName(NoxDoc document, QSBool indirect, QSAtom name) {
  return Make(document, indirect, Name{Atoms::Get().NameOf(name)});
}

NoxObjHandle NewString(NoxDoc document, QSBool indirect, const char* bytes, uint32_t length) {
  if (!bytes && length > 0) throw HostError(kHostErrBadParameter);
  return Make(document, indirect, String{std::string(bytes, bytes + length)});
}

NoxObjHandle NewArray(NoxDoc document, QSBool indirect, uint32_t) {
  return Make(document, indirect, Array{});
}

NoxObjHandle NewDict(NoxDoc document, QSBool indirect, uint32_t) {
  return Make(document, indirect, Dict{});
}

NoxObjHandle NewStream(NoxDoc document, QSStream source, int32_t start, QSBool encode,
                       NoxObjHandle attributes, NoxObjHandle parameters, uint32_t length) {
  NoxObjRec& dict = DocumentOf(document).New(Dict{});
  if (!MemberOf(dict, attributes).IsNull()) dict.value = attributes->As<Dict>();
  if (!MemberOf(dict, parameters).IsNull()) dict.Put("DecodeParms", *parameters);
  dict.Remove("Length");

  if (start < 0) throw HostError(kHostErrBadParameter);
  std::string bytes(size_t{length} + static_cast<size_t>(start), '\0');
  if (Stream::Of(source).Read(bytes) != bytes.size()) throw HostError(kHostErrBadParameter);
  bytes.erase(0, static_cast<size_t>(start));
  if (encode) bytes = Encode(dict, std::move(bytes));
  return Make(document, true, NoxObjRec::Stream{&dict, DataInMemory(std::move(bytes))});
}

NoxObjHandle Copy(NoxObjHandle object, NoxDoc target, QSBool deep) {
  Gate::Get().Allocate();
  NoxObjRec& copy = CopyObject(ObjectOf(object), DocumentOf(target), deep);
  if (copy.IsNull() || object->document == target) return &copy;

  for (NoxObjRec* member : Reachable(copy)) MemberOf(copy, member);
  for (NoxObjRec* member : Reachable(copy)) {
    // The key stays behind with the document that the stream comes from.
    auto* stream = member->If<NoxObjRec::Stream>();
    if (!stream || !stream->encrypted) continue;
    NoxObjRec original{object->document, true, *stream};
    *stream = {stream->dict, DataInMemory(ReadContent(original, NoxStreamMode::kDecrypted))};
  }
  return &copy;
}

// Whatever still refers to the object finds null there.
void Destroy(NoxObjHandle object) {
  if (object) object->value = {};
}

NoxType GetType(NoxObjHandle object) { return object ? object->Type() : NoxType::kNull; }
NoxDoc GetDocument(NoxObjHandle object) { return object ? object->document : nullptr; }
QSBool IsIndirect(NoxObjHandle object) { return ObjectOf(object).indirect; }

// Direct scalars are equal by value, all else by identity.
QSBool Equal(NoxObjHandle a, NoxObjHandle b) {
  if (&ObjectOf(a) == &ObjectOf(b)) return true;
  if (a->Type() != b->Type() || a->indirect || b->indirect) return false;
  switch (a->Type()) {
    case NoxType::kNull: return true;
    case NoxType::kInteger: return a->As<int64_t>() == b->As<int64_t>();
    case NoxType::kReal: return a->Number() == b->Number();
    case NoxType::kBoolean: return a->As<bool>() == b->As<bool>();
    case NoxType::kName: return a->As<Name>().text == b->As<Name>().text;
    case NoxType::kString: return a->As<String>().bytes == b->As<String>().bytes;
    default: return false;
  }
}

QSBool BooleanValue(NoxObjHandle object) { return ObjectOf(object).As<bool>(); }
int32_t IntegerValue(NoxObjHandle object) { return Saturate(NumberOf(object)); }

QSFixed FixedValue(NoxObjHandle object) {
  return Saturate(std::round(NumberOf(object) * kFixedOne));
}

QSAtom NameValue(NoxObjHandle object) {
  return Atoms::Get().Intern(ObjectOf(object).As<Name>().text);
}

const char* StringValue(NoxObjHandle object, uint32_t* length) {
  return BytesOf(object, length).c_str();
}

char* CopyString(NoxObjHandle object, uint32_t* length) {
  return Heap::Get().LendCopy(BytesOf(object, length));
}

void SetStringForm(NoxObjHandle object, uint8_t form) {
  ObjectOf(object).As<String>().hex = form == kNoxStringHex;
}

NoxObjHandle DictGet(NoxObjHandle dict, QSAtom key) {
  return &DictOf(dict).Get(Atoms::Get().NameOf(key));
}

QSBool DictKnown(NoxObjHandle dict, QSAtom key) { return !DictGet(dict, key)->IsNull(); }

void DictPut(NoxObjHandle dict, QSAtom key, NoxObjHandle value) {
  NoxObjRec& container = DictOf(dict);
  container.Put(Atoms::Get().NameOf(key), MemberOf(container, value));
}

void DictRemove(NoxObjHandle dict, QSAtom key) { DictOf(dict).Remove(Atoms::Get().NameOf(key)); }

int32_t ArrayLength(NoxObjHandle array) {
  return static_cast<int32_t>(ObjectOf(array).As<Array>().size());
}

NoxObjHandle ArrayGet(NoxObjHandle array, uint32_t index) {
  const Array& elements = ObjectOf(array).As<Array>();
  return index < elements.size() ? elements[index] : Null();
}

void ArrayPut(NoxObjHandle array, uint32_t index, NoxObjHandle value) {
  Array& elements = ObjectOf(array).As<Array>();
  NoxObjRec& element = MemberOf(*array, value);
  if (index >= kMaxArrayLength) throw HostError(kHostErrBadParameter);
  if (index >= elements.size()) elements.resize(index + 1, Null());
  elements[index] = &element;
}

// Over a snapshot, since `proc` may change the object.
QSBool Enumerate(NoxObjHandle object, NoxEntryProc proc, void* clientData) {
  NoxObjRec::Value snapshot = ObjectOf(object).value;
  if (const auto* elements = std::get_if<Array>(&snapshot)) {
    return std::all_of(elements->begin(), elements->end(), [&](NoxObjRec* element) {
      return CallPlugin(proc, Null(), element, clientData);
    });
  }
  const auto* entries = std::get_if<Dict>(&snapshot);
  if (!entries) throw HostError(kHostErrWrongType);
  return std::all_of(entries->begin(), entries->end(), [&](const auto& entry) {
    return CallPlugin(proc, &object->document->New(Name{entry.first}), entry.second, clientData);
  });
}

NoxObjHandle StreamDict(NoxObjHandle stream) {
  return ObjectOf(stream).As<NoxObjRec::Stream>().dict;
}

int32_t StreamLength(NoxObjHandle stream) {
  return Saturate(static_cast<double>(ObjectOf(stream).As<NoxObjRec::Stream>().data->Size()));
}

// Read at once: a reader that is lent out must not depend on the document, or on its handler.
QSStream OpenStream(NoxObjHandle stream, NoxStreamMode mode) {
  return Streams::Get().Lend(std::make_unique<StringReader>(ReadContent(ObjectOf(stream), mode)));
}

}  // namespace nox
}  // namespace

constinit const NoxDocumentOps kNoxDocumentOps = {
    ENTRY(nox, New),
    ENTRY_NEVER_RAISES(nox, Close),
    ENTRY_NEVER_RAISES(nox, IsValid),
    ENTRY(nox, GetRoot),
    ENTRY(nox, GetInfo),
    ENTRY(nox, SetDirty),
    ENTRY(nox, EnumerateRevisions),
};

constinit const NoxObjectOps kNoxObjectOps = {
    ENTRY_NEVER_RAISES(nox, Null),
    ENTRY(nox, NewBoolean),
    ENTRY(nox, NewInteger),
    ENTRY(nox, NewInteger64),
    ENTRY(nox, NewFixed),
    ENTRY(nox, NewName),
    ENTRY(nox, NewString),
    ENTRY(nox, NewArray),
    ENTRY(nox, NewDict),
    ENTRY(nox, NewStream),
    ENTRY(nox, Copy),
    ENTRY_NEVER_RAISES(nox, Destroy),
    ENTRY_NEVER_RAISES(nox, GetType),
    ENTRY_NEVER_RAISES(nox, GetDocument),
    ENTRY(nox, IsIndirect),
    ENTRY(nox, Equal),
    ENTRY(nox, BooleanValue),
    ENTRY(nox, IntegerValue),
    ENTRY(nox, FixedValue),
    ENTRY(nox, NameValue),
    ENTRY(nox, StringValue),
    ENTRY(nox, CopyString),
    ENTRY(nox, SetStringForm),
    ENTRY(nox, DictGet),
    ENTRY(nox, DictKnown),
    ENTRY(nox, DictPut),
    ENTRY(nox, DictRemove),
    ENTRY(nox, ArrayLength),
    ENTRY(nox, ArrayGet),
    ENTRY(nox, ArrayPut),
    ENTRY(nox, Enumerate),
    ENTRY(nox, StreamDict),
    ENTRY(nox, StreamLength),
    ENTRY(nox, OpenStream),
};

}  // namespace standin
