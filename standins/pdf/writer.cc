// One revision with a classic cross-reference table. There are no object streams, since they would
// hide the structure from whoever opens a protected file.
#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "platform/os/random.h"
#include "standins/host/documents/storage.h"
#include "standins/host/documents/syntax.h"
#include "standins/pdf/output_file.h"
#include "standins/pdf/pdf_file.h"

namespace standin::pdf {
namespace {

// A watermark needs transparency, and a security handler crypt filters.
constexpr char kLeastVersion[] = "1.4";
// Run compares versions as strings, which puts them in the right order while each is one digit, a
// dot and one digit.
constexpr char kLeastProtectedVersion[] = "1.5";
// Only direct values nest. An indirect object is written as a reference and starts again at depth
// 0.
constexpr int kMaxDepth = 512;
// The largest number that fits the ten digits of an offset in the table.
constexpr size_t kMaxOffset = 9'999'999'999;

// An identifier that is already there stays. Otherwise one random string serves as both halves.
void EnsureIdentifier(NoxObjRec& trailer) {
  if (!trailer.Get("ID").IsNull()) return;
  constexpr size_t kIdentifierSize = 16;
  NoxObjRec::String half{std::string(kIdentifierSize, '\0'), true};
  os::FillRandom(half.bytes);
  NoxObjRec& id = trailer.Put("ID", NoxObjRec::Array{});
  id.Append(half);
  id.Append(half);
}

// Numbers the objects first and writes them afterwards, so that a reference can name an object
// that comes later in the file. Numbers, offsets and table entries all follow the order of
// numbered_.
class Writer {
 public:
  Writer(const StoredForm& form, OutputFile& out) : form_(form), out_(out) {}

  void Run() {
    const NoxDocRec& objects = form_.Objects();
    NoxObjRec& trailer = *objects.trailer;
    EnsureIdentifier(trailer);
    // All of them need their numbers before the first is written, because WriteMember looks up the
    // number of each object it refers to.
    for (NoxObjRec* object : Reachable(trailer)) {
      if (object->indirect) Number(*object);
    }

    // The document's own version stands if it is higher: 1.7 stays 1.7, while 1.3 becomes 1.4, or
    // 1.5 with an Encrypt entry. The four bytes above 127 in the second line mark the file as
    // binary.
    const char* least = trailer.Get("Encrypt").IsNull() ? kLeastVersion : kLeastProtectedVersion;
    out_.Write("%PDF-" + std::max<std::string>(objects.version, least) + "\n%\xE2\xE3\xCF\xD3\n");
    // Each stream adds its length to the list.
    while (offsets_.size() < numbered_.size()) WriteIndirect(*numbered_[offsets_.size()]);
    WriteTable(trailer);
  }

 private:
  // The object is appended before the size is read, so numbers start at 1. Number 0 belongs to the
  // free entry that heads the table.
  void Number(NoxObjRec& object) {
    numbered_.push_back(&object);
    numbers_[&object] = numbered_.size();
  }

  // The offset is noted before anything is written, as the table must point at the object's
  // number. That number is the count of offsets so far, which agrees with numbers_ only if objects
  // are written in the order of numbered_.
  void WriteIndirect(NoxObjRec& object) {
    offsets_.push_back(out_.Length());
    out_.Write(std::to_string(offsets_.size()) + " 0 obj\n");
    if (const auto* stream = object.If<NoxObjRec::Stream>()) {
      WriteStream(*stream);
    } else {
      WriteValue(object, 0);
    }
    out_.Write("\nendobj\n");
  }

  // How long the bytes are is known only once the handler has written them.
  void WriteStream(const NoxObjRec::Stream& stream) {
    // The length becomes an indirect object at the end of the list, so Run writes it after this
    // stream, when its value is known. With 10 objects numbered, the first stream's length is
    // object 11. It must be numbered before the dictionary that refers to it is written.
    NoxObjRec& length = stream.dict->Put("Length", form_.Objects().NewIndirect(int64_t{0}));
    Number(length);
    WriteValue(*stream.dict, 0);
    out_.Write("\nstream\n");
    // Taken after the keyword's line break, and the length is set before the one ahead of
    // endstream, so neither is counted.
    const size_t start = out_.Length();
    form_.WriteStream(stream, out_);
    length.value = static_cast<int64_t>(out_.Length() - start);
    out_.Write("\nendstream");
  }

  // Writing a reference ends the descent, so objects may refer to each other in circles. An object
  // that was never numbered makes at() throw.
  void WriteMember(NoxObjRec& object, int depth) {
    out_.Write(" ");
    if (object.indirect) {
      out_.Write(std::to_string(numbers_.at(&object)) + " 0 R");
    } else {
      WriteValue(object, depth + 1);
    }
  }

  // Depths 0 to 512 are written and 513 throws. Without the limit, a direct value that contains
  // itself would recurse until the stack ran out.
  void WriteValue(NoxObjRec& object, int depth) {
    if (depth > kMaxDepth) throw HostError(kHostErrGeneral, "an object contains itself");
    if (const auto* entries = object.If<NoxObjRec::Dict>()) {
      out_.Write("<<");
      for (const auto& [key, value] : *entries) {
        out_.Write(" " + NameSyntax(key));
        WriteMember(*value, depth);
      }
      out_.Write(" >>");
    } else if (const auto* elements = object.If<NoxObjRec::Array>()) {
      out_.Write("[");
      for (NoxObjRec* element : *elements) WriteMember(*element, depth);
      out_.Write(" ]");
    } else {
      out_.Write(ScalarSyntax(object));
    }
  }

  static std::string ScalarSyntax(NoxObjRec& object) {
    switch (object.Type()) {
      case NoxType::kNull: return "null";
      case NoxType::kBoolean: return object.As<bool>() ? "true" : "false";
      case NoxType::kInteger: return std::to_string(object.As<int64_t>());
      // The stored text is written as it is, so no digits are lost to rounding.
      case NoxType::kReal: return object.As<NoxObjRec::Real>().text;
      case NoxType::kName: return NameSyntax(object.As<NoxObjRec::Name>().text);
      default: {
        const auto& string = object.As<NoxObjRec::String>();
        return StringSyntax(string.bytes, string.hex);
      }
    }
  }

  void WriteTable(NoxObjRec& trailer) {
    const size_t start = out_.Length();
    // The table lies behind all the objects, so if its own offset fits ten digits, theirs do too.
    if (start > kMaxOffset) throw HostError(kHostErrGeneral, "the document is too large to save");
    // One more than the objects written, for entry 0.
    const size_t size = offsets_.size() + 1;
    out_.Write("xref\n0 " + std::to_string(size) + "\n0000000000 65535 f \n");
    for (const size_t offset : offsets_) {
      char entry[32];
      // Each entry must be exactly 20 bytes, since readers find one by multiplying. Offset 17
      // gives 0000000017, then 00000, n, a space and the line break.
      std::snprintf(entry, sizeof(entry), "%010zu 00000 n \n", offset);
      out_.Write(entry);
    }
    trailer.Put("Size", static_cast<int64_t>(size));
    out_.Write("trailer\n");
    WriteValue(trailer, 0);
    out_.Write("\nstartxref\n" + std::to_string(start) + "\n%%EOF\n");
  }

  const StoredForm& form_;
  OutputFile& out_;
  std::vector<NoxObjRec*> numbered_;  // Object 1 first, like offsets_.
  // Its size tells how many objects are written, and so which one is next.
  std::vector<size_t> offsets_;
  std::unordered_map<const NoxObjRec*, size_t> numbers_;
};

}  // namespace

// Commit comes last, so an exception while writing skips it.
void Save(Document& document, const std::filesystem::path& file) {
  OutputFile out(file);
  const StoredForm form(document);
  Writer(form, out).Run();
  out.Commit();
}

}  // namespace standin::pdf
