// Paths to and from their representations, and the host's own folders.
#pragma once

#include "platform/morvane/file_system.h"

namespace standin {

extern const PathOps kPathOps;
extern const PathNameOps kPathNameOps;
extern const LocationOps kLocationOps;

namespace locations {

inline constexpr char kName[] = "locations";

FileError MakeSubfolder(LocationOwner owner, LocationKind kind, const char* name,
                        QSFileSystem* fileSystem, QSPath* path);

}  // namespace locations
}  // namespace standin
