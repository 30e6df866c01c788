// Names of files, in UTF-8, as the host's file systems give them.
#pragma once

#include <string>

#include "platform/morvane/types.h"

namespace veltr::VELTRUtils {

// The name under which the services know a document: that of its file, or "MySamplePDF.pdf" when
// there is no document, no file or a host error.
std::string GetDocumentFileName(ViewDoc view);

// The text of the path that the default file system makes of `value`, whose kind `selector` names.
// Empty after any failure.
std::string GetFileSysText(const void* value, QSAtom selector);

}  // namespace veltr::VELTRUtils
