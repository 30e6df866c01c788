// The files and folders that paths name.
#pragma once

#include "platform/morvane/file_system.h"

namespace standin {

extern const ItemOps kItemOps;
extern const FolderOps kFolderOps;
extern const FileOps kFileOps;

}  // namespace standin
