// "VELTR.log" beside the plug-in's file, for developers. Main thread only.
#pragma once

namespace veltr {

// The preference "General"/"Debug"; false when it cannot be read.
bool IsDebugLogEnabled();

// Begins the file afresh, if the log is enabled. Otherwise the other two do nothing.
void DebugLogStart();
void DebugLogLine(const char* text);
void DebugLogClose();

}  // namespace veltr
