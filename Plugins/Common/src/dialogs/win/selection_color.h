#pragma once

#include "platform/morvane/page_view.h"

namespace veltr {

// The system's colour for selected text, or for what lies behind it.
void SelectionColor(HostColor& color, bool text);

}  // namespace veltr
