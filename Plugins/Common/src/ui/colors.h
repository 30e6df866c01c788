#pragma once

#include <cstdint>

#include "platform/morvane/page_view.h"

namespace veltr {

// A Windows COLORREF: 0x00BBGGRR.
using ColorRef = uint32_t;

void ColorRefToHostColor(ColorRef colorRef, HostColor& color);

// White for an unknown colour space.
ColorRef HostColorToColorRef(const HostColor& color);

}  // namespace veltr
