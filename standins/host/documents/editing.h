// A document's pages, its Info dictionary and its aids to navigation.
#pragma once

#include "platform/morvane/pd_model.h"

namespace standin {

extern const DocumentEditOps kDocumentEditOps;

}  // namespace standin
