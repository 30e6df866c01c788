#pragma once

#include "standins/host/documents/document.h"
#include "tests/support/running_plugin.h"
#include "tests/support/temp_folder.h"

namespace bench {

// A host with the plug-in loaded, in which the owner has a protected document open. Whatever is
// encrypted for that document can be decrypted for it. One at a time.
class ProtectedDocument {
 public:
  explicit ProtectedDocument(test::Mode mode);

  standin::Document& operator*() const { return *document_; }

 private:
  test::TempFolder home_;
  test::RunningPlugin plugin_;
  standin::UniqueDocument document_;
};

}  // namespace bench
