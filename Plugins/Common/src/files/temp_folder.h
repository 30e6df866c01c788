// A temporary file under a name of the caller's choice, in a folder of its own.
#pragma once

#include "files/host_path.h"

namespace veltr {

// Makes the folder, and answers the path in it that is named by what follows the last "/" of
// `name`. Without a path, and without a folder, when that is empty or would lead elsewhere.
CHostPath MakeTempFolderPath(QSText name);

void RemoveTempFileAndFolder(const CHostPath& file);

}  // namespace veltr
