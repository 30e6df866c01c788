#pragma once

#include <string>

#include "platform/morvane/page_view.h"
#include "platform/morvane/types.h"

namespace standin {

// The window of a dialog: a real one on Windows, and a mere rectangle where there are none.
class NativeWindow {
 public:
  // Hidden at first. `parent` may be null.
  NativeWindow(const std::u16string& title, const DeviceRect& bounds, HostWindow parent);
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;
  ~NativeWindow();

  HostWindow Handle() const { return handle_; }
  DeviceRect Bounds() const;
  void SetBounds(const DeviceRect& bounds);
  bool IsVisible() const { return visible_; }
  void Show(bool show);

 private:
  // Each system has its own.
  static HostWindow Open(const std::u16string& title, HostWindow parent);
  static void SetShown(HostWindow window, bool shown);
  static void Close(HostWindow window);

  HostWindow handle_;
  DeviceRect bounds_{};
  bool visible_ = false;
};

}  // namespace standin
