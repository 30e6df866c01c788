// Strings and streams on their way through a document's security handler. Whatever goes wrong there
// is thrown as HostError.
#pragma once

#include <memory>
#include <string>

#include "standins/host/documents/document.h"

namespace standin {

// With the current protection. An empty string stays empty.
std::string DecryptString(Document& document, const std::string& stored);
std::unique_ptr<Stream> OpenDecrypted(Document& document, std::unique_ptr<Stream> stored);

// With the next protection.
std::string EncryptString(Document& document, const std::string& plain);
void EncryptStream(Document& document, Stream& plain, Stream& sink);

}  // namespace standin
