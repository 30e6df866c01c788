/*
 * Gives access to the content of streams at three depths: as stored, decrypted, and decoded.
 * OpenContent settles decryption for the readers built on it, and EncodingOf decides for both
 * TryDecode and Encode whether the host can handle the filters by itself. What it cannot decode
 * goes to the decoder registered with Documents, if there is one.
 */
#include "standins/host/documents/stream_content.h"

#include "standins/host/documents/crypt_filter.h"
#include "standins/host/documents/document.h"
#include "standins/host/documents/flate.h"

namespace standin {
namespace {

enum class Encoding { kNone, kFlate, kOther };

// An array of one filter counts as that filter and an empty one as none: [/FlateDecode] gives
// kFlate, [] gives kNone, and two filters give kOther. Flate with DecodeParms is kOther as well,
// since the parameters may ask for a predictor on top.
Encoding EncodingOf(const NoxObjRec& dict) {
  NoxObjRec* filter = &dict.Get("Filter");
  if (const auto* chain = filter->If<NoxObjRec::Array>()) {
    if (chain->size() > 1) return Encoding::kOther;
    filter = chain->empty() ? &NoxObjRec::Null() : chain->front();
  }
  if (filter->IsNull()) return Encoding::kNone;
  const bool plainFlate = filter->IsName("FlateDecode") && dict.Get("DecodeParms").IsNull();
  return plainFlate ? Encoding::kFlate : Encoding::kOther;
}

std::string ReadDecrypted(NoxObjRec& object) {
  const auto& stream = object.As<NoxObjRec::Stream>();
  return OpenContent(*object.document, stream)->ReadToEnd();
}

struct Discarder : Stream {
  size_t Write(std::string_view bytes) override { return bytes.size(); }
};

}  // namespace

std::unique_ptr<Stream> OpenContent(NoxDocRec& document, const NoxObjRec::Stream& stream) {
  if (!stream.encrypted) return stream.data->Open();
  // The mark tells only that the bytes are encrypted. The means to decrypt them belong to the open
  // document, which is looked up by its objects.
  return OpenDecrypted(Document::Of(Documents::Find(&document)), stream.data->Open());
}

void Pipe(Stream& source, Stream& sink) {
  char piece[0x10000];
  while (const size_t length = source.Read(piece)) {
    // A sink that takes less than it was given ends the transfer with an error, so no bytes are
    // dropped silently.
    if (sink.Write({piece, length}) != length) throw HostError(kHostErrGeneral);
  }
}

std::string ReadContent(NoxObjRec& stream, NoxStreamMode mode) {
  switch (mode) {
    case NoxStreamMode::kAsStored: return stream.As<NoxObjRec::Stream>().data->Open()->ReadToEnd();
    case NoxStreamMode::kDecrypted: return ReadDecrypted(stream);
    case NoxStreamMode::kDecoded:
      if (std::optional<std::string> plain = TryDecode(stream)) return std::move(*plain);
      throw HostError(kHostErrGeneral, "a stream of the document cannot be decoded");
  }
  // Reached only by a mode outside the enumeration.
  throw HostError(kHostErrBadParameter);
}

std::optional<std::string> TryDecode(NoxObjRec& stream) {
  std::string bytes = ReadDecrypted(stream);
  const Encoding encoding = EncodingOf(stream);
  if (encoding == Encoding::kNone) return bytes;
  if (encoding == Encoding::kFlate) {
    // Flate data that yields nothing here is not given up yet: it goes on to the decoder below,
    // like other filters.
    if (std::optional<std::string> plain = InflateStored(bytes)) return plain;
  }
  const Documents::Decoder decoder = Documents::Get().decoder;
  return decoder ? decoder(stream, bytes) : std::nullopt;
}

std::string Encode(NoxObjRec& dict, std::string plain) {
  const Encoding encoding = EncodingOf(dict);
  if (encoding == Encoding::kOther) throw HostError(kHostErrBadParameter);
  return encoding == Encoding::kFlate ? DeflateStored(plain) : std::move(plain);
}

void VerifyStreams(NoxDocRec& objects) {
  Discarder nowhere;
  for (NoxObjRec* object : Reachable(*objects.trailer)) {
    const auto* stream = object->If<NoxObjRec::Stream>();
    // Reading to the end is what brings a failed decryption to light, as a HostError out of Pipe.
    if (stream && stream->encrypted) Pipe(*OpenContent(objects, *stream), nowhere);
  }
}

}  // namespace standin
