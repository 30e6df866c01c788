#include "dialogs/win/selection_color.h"

#include <windows.h>

#include "ui/colors.h"

namespace veltr {

void SelectionColor(HostColor& color, bool text) {
  ColorRefToHostColor(GetSysColor(text ? COLOR_HIGHLIGHTTEXT : COLOR_HIGHLIGHT), color);
}

}  // namespace veltr
