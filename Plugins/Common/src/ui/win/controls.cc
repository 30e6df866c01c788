#include "ui/win/controls.h"

#include <windows.h>

#include <string>
#include <string_view>

#include "resources/localized_strings.h"

namespace veltr {
namespace {

struct ListMessages {
  UINT add;
  UINT setData;
  UINT select;
};

class StRedrawOff {
 public:
  explicit StRedrawOff(HWND window) : window_(window) {
    SendMessageA(window_, WM_SETREDRAW, FALSE, 0);
  }
  StRedrawOff(const StRedrawOff&) = delete;
  StRedrawOff& operator=(const StRedrawOff&) = delete;
  ~StRedrawOff() { SendMessageA(window_, WM_SETREDRAW, TRUE, 0); }

 private:
  HWND window_;
};

// The selection goes by index: a search would stop at any string that begins like the wanted one.
void FillList(HWND list, const ListMessages& messages, const StringId* ids, int32_t selected) {
  const StRedrawOff redrawOff(list);
  LRESULT selectedIndex = -1;
  for (int32_t position = 0; ids[position] != kEndOfStringIds; ++position) {
    char text[kLocalizedStringSize] = {};
    GetLocalizedCString(ids[position], text, sizeof(text));
    const LRESULT index = SendMessageA(list, messages.add, 0, reinterpret_cast<LPARAM>(text));
    if (index < 0) continue;
    SendMessageA(list, messages.setData, index, position);
    if (position == selected) {
      selectedIndex = index;
    } else if (index <= selectedIndex) {
      ++selectedIndex;  // A sorted list has put this one in front.
    }
  }
  if (selectedIndex >= 0) SendMessageA(list, messages.select, selectedIndex, 0);
}

// False once a quit has come. Windows wants a loop nested in the host's to stop there and post the
// quit again, with its code, lest the host go on running without its window.
bool PumpWaiting(HWND dialog) {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    if (dialog && IsDialogMessageA(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return true;
}

}  // namespace

void FillComboBox(HostWindow comboBox, const StringId* ids, int32_t selected) {
  FillList(static_cast<HWND>(comboBox), {CB_ADDSTRING, CB_SETITEMDATA, CB_SETCURSEL}, ids,
           selected);
}

void FillListBox(HostWindow listBox, const StringId* ids, int32_t selected) {
  FillList(static_cast<HWND>(listBox), {LB_ADDSTRING, LB_SETITEMDATA, LB_SETCURSEL}, ids, selected);
}

void SetWindowTextCrLf(HostWindow window, const char* text) {
  std::string lines;
  for (const char c : std::string_view(text)) {
    lines += c;
    if (c == '\r') lines += '\n';
  }
  SetWindowTextA(static_cast<HWND>(window), lines.c_str());
}

void SetWindowProperty(HostWindow window, const char* name, void* value) {
  if (!window) return;
  if (value) {
    SetPropA(static_cast<HWND>(window), name, value);
  } else {
    RemovePropA(static_cast<HWND>(window), name);
  }
}

void PumpMessages(HostWindow dialog) { PumpWaiting(static_cast<HWND>(dialog)); }

void PumpMessagesFor(uint32_t milliseconds) {
  const DWORD start = GetTickCount();
  while (PumpWaiting(nullptr) && GetTickCount() - start <= milliseconds) {
  }
}

}  // namespace veltr
