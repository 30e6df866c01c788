// The "DigSigPrivHFT" table.
#pragma once

#include "platform/morvane/types.h"

struct DigSigTable {
  // True while the document is open only so that its signatures can be checked.
  QSBool (*IsOpenForSignatureCheck)(PDDoc document);
};
