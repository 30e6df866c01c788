// Opening and saving, whatever holds the document meanwhile. Failures are thrown as HostError.
#pragma once

#include <filesystem>
#include <memory>

#include "standins/host/documents/document.h"

namespace standin {

// Opens objects as they were stored. With an Encrypt dictionary in the trailer, its handler has to
// authorise the user; strings are then decrypted at once, and streams whenever they are read.
UniqueDocument OpenDocument(std::unique_ptr<NoxDocRec> stored, std::filesystem::path file = {});

// A document as it is to be stored, under its next protection. The document itself stays as it is:
// saving writes a copy.
class StoredForm {
 public:
  explicit StoredForm(Document& document);

  // All that is reachable, with strings encrypted and the Encrypt dictionary in the trailer.
  NoxDocRec& Objects() const { return *objects_; }
  // The bytes to store for one of those objects. After a failure, `sink` holds nothing of worth.
  void WriteStream(const NoxObjRec::Stream& stream, Stream& sink) const;

 private:
  Document& document_;
  std::unique_ptr<NoxDocRec> objects_;
};

// A saved document in memory: the objects that a file would hold. It may outlive its host.
using DocumentImage = std::unique_ptr<NoxDocRec>;

DocumentImage SaveImage(Document& document);
UniqueDocument OpenImage(const DocumentImage& image);

}  // namespace standin
