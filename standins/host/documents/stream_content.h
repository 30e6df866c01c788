// The content of stream objects. Failures are thrown as HostError.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "standins/host/documents/objects.h"

namespace standin {

// Decrypted where need be, and still encoded. Close the reader before the document.
std::unique_ptr<Stream> OpenContent(NoxDocRec& document, const NoxObjRec::Stream& stream);
// Moves all that `source` has left, a piece at a time.
void Pipe(Stream& source, Stream& sink);

std::string ReadContent(NoxObjRec& stream, NoxStreamMode mode = NoxStreamMode::kDecoded);
// Nothing when the filters cannot be undone. A failed decryption still throws.
std::optional<std::string> TryDecode(NoxObjRec& stream);

// Applies the filters that `dict` names. The host writes no other than "FlateDecode".
std::string Encode(NoxObjRec& dict, std::string plain);

// Reads every stream that is still encrypted to its end, keeping nothing.
void VerifyStreams(NoxDocRec& objects);

}  // namespace standin
