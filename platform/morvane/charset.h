// Character sets and scripts. UTF-16 is big-endian here, and every count is in bytes.
#pragma once

#include "platform/morvane/types.h"

// Each conversion answers the bytes that it wrote, at most `size` and without a terminator. With a
// null `output` it answers the size that it needs.
struct CharsetOps {
  // With `marked` the result begins with FE FF.
  uint32_t (*ToUnicode)(HostCharset charset, const char* bytes, uint32_t count, char* output,
                        uint32_t size, QSBool marked);
  // A character that the set lacks becomes "?". `lossy` tells of any such in all of the input.
  uint32_t (*FromUnicode)(HostCharset charset, const char* units, uint32_t count, char* output,
                          uint32_t size, QSBool* lossy);
  // The Windows character set that holds the most of the text.
  HostCharset (*DetectScript)(const char* units, uint32_t count);
};

// The "MorvScriptInterface" table, which a host without support for other scripts lacks.
struct MorvScriptInterfaceTable {
  // `preferred` when that holds all of the text, else what DetectScript answers.
  HostCharset (*ChooseScript)(const char* units, uint32_t count, HostCharset preferred);
};
