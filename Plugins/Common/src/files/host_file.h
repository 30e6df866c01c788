// Files of the host's. Host errors reach the caller's frame. Main thread only.
#pragma once

#include <cstdint>

#include "files/host_path.h"
#include "host/handles.h"
#include "platform/morvane/file_system.h"

namespace veltr {

// Closes what `file` holds first. Raises kHostErrFile with the host's code when it cannot open.
void OpenHostFile(UniqueFile& file, const CHostPath& path, uint16_t mode);
inline void CloseHostFile(UniqueFile& file) { file.reset(); }
FileError CloseAndRemoveFile(UniqueFile& file, const CHostPath& path);
FileError CloseAndSetFileInfo(UniqueFile& file, const CHostPath& path, uint32_t modifiedHigh,
                              uint32_t modifiedLow);

inline CHostPath HostFilePath(const UniqueFile& file) { return CHostPath(file.get()); }

// Raises kHostErrFile with kFileErrEndOfFile for a position beyond the end.
void SeekHostFile(const UniqueFile& file, uint32_t position);

// Writes a dual-encoding string, without the line ends that it has, and one line feed. Answers the
// bytes written: all of those, or 0 with the file as it was.
int32_t AppendLineToFile(const UniqueFile& file, const char* text);

// Never takes the first character.
void TrimTrailingNewlines(char* text);

// True when `target` ends up with all that `source` holds. Refuses to copy a file onto itself.
bool CopyFileContents(const UniqueFile& source, const UniqueFile& target);

enum class AcceptedFiles : uint32_t { kPdf = 0, kFdf = 1, kPdfAndFdf = 2 };

// Goes by the extension, in either case, or else by the file's header alone.
bool IsPdfOrFdfFile(const CHostPath& path, bool checkContent, AcceptedFiles accepted);

}  // namespace veltr
