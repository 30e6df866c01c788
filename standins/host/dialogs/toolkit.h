#pragma once

#include "platform/morvane/toolkit.h"

namespace standin {

// The one font, in which all characters are equally wide.
inline constexpr int32_t kCharacterWidth = 8;
inline constexpr int32_t kLineHeight = 12;

extern const ToolkitOps kToolkitOps;

}  // namespace standin
