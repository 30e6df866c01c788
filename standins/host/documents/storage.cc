/*
 * Turns stored objects into an open document, and an open document back into stored objects.
 * Opening takes the Encrypt dictionary out of the trailer, marks the streams, lets the handler
 * authorise and then decrypts the strings. Saving works on a copy: strings are encrypted when a
 * StoredForm is built, streams one at a time as they are written. SaveImage and OpenImage run the
 * same two paths in memory.
 */
#include "standins/host/documents/storage.h"

#include "standins/host/documents/crypt_filter.h"
#include "standins/host/documents/stream_content.h"
#include "standins/host/gate.h"

namespace standin {
namespace {

// Answers the full length, because Pipe takes a shorter count for a failed write.
struct StringWriter : Stream {
  size_t Write(std::string_view bytes) override {
    content.append(bytes);
    return bytes.size();
  }
  std::string content;
};

// All that a handler encrypts, which is everything but the file's identifier. The Encrypt
// dictionary must be out of the trailer.
std::vector<NoxObjRec*> ProtectedObjects(NoxDocRec& objects) {
  // The identifier gets strings of its own, in case it shares them with the content.
  NoxObjRec& id = CopyObject(objects.trailer->Get("ID"), objects);
  // Gone before the walk, so that Reachable does not reach the identifier through the trailer and
  // its strings stay as they are.
  objects.trailer->Remove("ID");
  std::vector<NoxObjRec*> found = Reachable(*objects.trailer);

  // Anything but two strings would be a way past the handler.
  const auto* halves = id.If<NoxObjRec::Array>();
  if (halves && halves->size() == 2 && halves->front()->Type() == NoxType::kString &&
      halves->back()->Type() == NoxType::kString) {
    // Back in the trailer after the walk, and so not in `found`. An identifier of any other shape
    // stays out.
    objects.trailer->Put("ID", id);
  }
  return found;
}

// Follows StmF into CF: with StmF /A, the answer is the entry A of CF. If StmF is not a name it is
// the null object, which NewEncryptDict rejects by its type.
NoxObjRec& CryptFilterOf(const NoxObjRec& encryptDict) {
  const auto* name = encryptDict.Get("StmF").If<NoxObjRec::Name>();
  return name ? encryptDict.Get("CF").Get(name->text) : NoxObjRec::Null();
}

const CryptHandlerRec& HandlerNamed(const std::string& name) {
  const SecurityHandlers::Handler* handler = SecurityHandlers::Get().Find(name);
  if (!handler) {
    throw HostError(kHostErrGeneral, "the document needs a security handler that is not installed");
  }
  return *handler->procs;
}

void Authorize(Document& document, NoxObjRec& encryptDict) {
  const auto* filter = encryptDict.Get("Filter").If<NoxObjRec::Name>();
  const std::string name = filter ? filter->text : "";
  const CryptHandlerRec& handler = HandlerNamed(name);

  // The handler builds its data only from a dictionary that it has accepted. A null from either
  // step ends the opening.
  void* data = CallPlugin(handler.validateEncryptDict, &document, &encryptDict)
                   ? CallPlugin(handler.newSecurityDataFromEncryptDict, &document, &encryptDict)
                   : nullptr;
  if (!data) throw HostError(kHostErrGeneral, "the document's protection cannot be read");
  document.security.Adopt({name, data});

  void* authData = nullptr;
  const bool obtained =
      CallPlugin(handler.getAuthData, &document, kObjectDocument, kOperationOpen, &authData);
  // Freed before the outcome is looked at, so that a refusal does not leave it behind.
  if (authData && handler.freeAuthData) CallPlugin(handler.freeAuthData, &document, authData);
  if (!obtained || !CallPlugin(handler.cryptProcs->authorize, &document.Objects(), nullptr,
                               &encryptDict, &CryptFilterOf(encryptDict), QSBool{false})) {
    throw HostError(kHostErrGeneral, "access to the document was refused");
  }
}

// A file whose dictionary the handler would not accept could never be opened again.
NoxObjRec& NewEncryptDict(Document& document) {
  const Protection& next = document.security.Next();
  const CryptHandlerRec& handler = next.Procs();
  NoxObjRec& dict = document.Objects().NewIndirect(NoxObjRec::Dict{});
  try {
    CallPlugin(handler.fillEncryptDict, &document, &dict);
    // Filter must name this very handler, since Authorize finds the handler by that entry when the
    // file is opened again.
    if (dict.Get("Filter").IsName(next.handler) && CryptFilterOf(dict).Type() == NoxType::kDict &&
        CallPlugin(handler.validateEncryptDict, &document, &dict)) {
      return dict;
    }
  } catch (const HostError&) {
    // The same failure as an incomplete dictionary.
  }
  throw HostError(kHostErrGeneral, "the document's protection cannot be written");
}

}  // namespace

UniqueDocument OpenDocument(std::unique_ptr<NoxDocRec> stored, std::filesystem::path file) {
  auto document = std::make_unique<Document>(std::move(stored));
  document->file = std::move(file);
  document->flags = kDocumentHasFile;

  NoxDocRec& objects = document->Objects();
  NoxObjRec& encryptDict = objects.trailer->Get("Encrypt");
  // Were it still in the trailer, ProtectedObjects would collect the dictionary's own strings and
  // they would be decrypted too. The reference above stays in use, for Authorize.
  objects.trailer->Remove("Encrypt");
  if (encryptDict.IsNull()) return document;

  // The handler reads the XMP packet while it authorises, so the streams are marked first.
  const std::vector<NoxObjRec*> content = ProtectedObjects(objects);
  for (NoxObjRec* object : content) {
    if (auto* stream = object->If<NoxObjRec::Stream>()) stream->encrypted = true;
  }
  Authorize(*document, encryptDict);
  // Only after Authorize, which gives the document the security data of its handler. Streams keep
  // their mark instead, and OpenContent decrypts them on each read.
  for (NoxObjRec* object : content) {
    if (auto* string = object->If<NoxObjRec::String>()) {
      string->bytes = DecryptString(*document, string->bytes);
    }
  }
  return document;
}

// The copy is made before NewEncryptDict adds its dictionary to the document, so the dictionary
// gets into the copy by CopyObject alone.
StoredForm::StoredForm(Document& document)
    : document_(document), objects_(CopyDocument(document.Objects())) {
  if (!document.security.Next().IsSet()) return;

  NoxObjRec& encryptDict = NewEncryptDict(document);
  for (NoxObjRec* object : ProtectedObjects(*objects_)) {
    if (auto* string = object->If<NoxObjRec::String>()) {
      string->bytes = EncryptString(document, string->bytes);
    }
  }
  // Added after the strings are encrypted, because the dictionary has to stay readable without the
  // handler.
  objects_->trailer->Put("Encrypt", CopyObject(encryptDict, *objects_));
}

void StoredForm::WriteStream(const NoxObjRec::Stream& stream, Stream& sink) const {
  // Opened against the original document, not the copy, as its current protection is the one that
  // undoes a marked stream. The bytes then go out under the next protection, which may be another.
  const std::unique_ptr<Stream> plain = OpenContent(document_.Objects(), stream);
  if (document_.security.Next().IsSet()) {
    EncryptStream(document_, *plain, sink);
  } else {
    Pipe(*plain, sink);
  }
}

DocumentImage SaveImage(Document& document) {
  const StoredForm form(document);
  // A second copy, which the caller owns. The form keeps the first and is gone when this returns.
  DocumentImage image = CopyDocument(form.Objects());
  for (NoxObjRec& object : image->objects) {
    auto* stream = object.If<NoxObjRec::Stream>();
    if (!stream) continue;
    StringWriter sink;
    form.WriteStream(*stream, sink);
    *stream = {stream->dict, DataInMemory(std::move(sink.content))};
  }
  return image;
}

// Opens a copy, since OpenDocument changes the objects it is given. The image can thus be opened
// again.
UniqueDocument OpenImage(const DocumentImage& image) { return OpenDocument(CopyDocument(*image)); }

}  // namespace standin
