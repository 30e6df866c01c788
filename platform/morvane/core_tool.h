// The "CoreTool" table: lookups and conversions for the host's own components.
#pragma once

#include "platform/morvane/charset.h"
#include "platform/morvane/date.h"
#include "platform/morvane/file_system.h"
#include "platform/morvane/progress.h"
#include "platform/morvane/types.h"

struct DocumentToolOps {
  // The document that stands behind this one, such as the cover of a portfolio; null when there is
  // none. With `search` the host also looks among the documents that `origin` has opened.
  PDDoc (*GetRelated)(PDDoc document, PDDoc origin, QSBool search);
  // False for null and for a document that has closed.
  QSBool (*IsValid)(PDDoc document);
  // While the state is 1 the document is being authorised, and the host leaves its window alone.
  // Answers the state before. [never raises]
  int32_t (*ExchangeBusyState)(PDDoc document, int32_t state);
};

struct UnicodeToolOps {
  // The first occurrence of `pattern` in `units`, or null. Counts are in units.
  const char16_t* (*Find)(const char16_t* units, uint32_t count, const char16_t* pattern,
                          uint32_t patternCount);
};

// The document goes on with the file that it had.
inline constexpr uint16_t kSaveCopy = 1;

struct FileToolOps {
  // Without a path, to the document's own file: kFileErrNotFound when it has none. Raises when the
  // file cannot be written. The monitor may be null.
  FileError (*Save)(PDDoc document, uint16_t flags, QSPath path, QSFileSystem fileSystem,
                    const ProgressMonitor* monitor, void* clientData);
  // Whether the first bytes of a file hold `header`; null is that of PDF.
  QSBool (*HasHeader)(const char* bytes, uint32_t count, const char* header);
};

struct CoreToolTable {
  // As Core's, and the only way to "MorvViewUserInterface".
  const void* (*GetTable)(QSAtom name, uint32_t version);
  DocumentToolOps documents;
  UnicodeToolOps unicode;
  CharsetOps charsets;
  ClockOps clock;
  FileToolOps files;
};
