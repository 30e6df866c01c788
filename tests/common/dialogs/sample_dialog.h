#pragma once

#include <functional>
#include <string>

#include "dialogs/morv_dialog.h"
#include "host/tables.h"
#include "standins/host/dialogs/dialog.h"
#include "standins/host/dialogs/services.h"
#include "tests/support/host_test.h"

namespace test {

// See resources/dialogs.rc.
enum Layout : int32_t { kItemsLayout = 1, kFlatLayout, kTreeLayout, kUnendedLayout };

inline constexpr int32_t kModelessStyle = 7;

// Tells in `log` what becomes of it.
class SampleDialog : public veltr::CMorvWDGDialog {
 public:
  explicit SampleDialog(std::string& log) : log_(log) {}
  ~SampleDialog() override { log_ += "deleted "; }

  ItemId Run(int32_t style = veltr::kModalDialogStyle, Layout layout = kItemsLayout) {
    return Modal(kDialogStartsVisible, veltr::gPluginModule, nullptr, "sample", layout, style);
  }
  WDGDialog Open(Layout layout = kItemsLayout) {
    return Create(0, veltr::gPluginModule, nullptr, nullptr, layout, kModelessStyle);
  }

  void InitItems() override {}
  bool Validate() override { return valid; }
  void Commit() override { log_ += "committed "; }
  void OnDestroy() override { log_ += "destroyed "; }
  DeviceRect GetInitialBounds() override { return initialBounds; }
  void BoundsChanged(const DeviceRect& bounds) override {
    // Just the left edge is noted, so bounds that start at 151 give "at 151 ".
    log_ += "at " + std::to_string(bounds.left) + " ";
  }

  bool valid = true;
  DeviceRect initialBounds{};

 private:
  std::string& log_;
};

class DialogTest : public HostTest {
 protected:
  static standin::Dialogs& Dialogs() { return standin::Dialogs::Get(); }
  static standin::DialogServices& Services() { return standin::DialogServices::Get(); }

  // Runs a sample dialog modally, with `user` at it.
  ItemId Run(std::function<void(WDGDialogRec&)> user, Layout layout = kItemsLayout) {
    Dialogs().user = std::move(user);
    // The dialog is a temporary that is gone before the caller reads the log, so its last word
    // there is "deleted ".
    return SampleDialog(log).Run(veltr::kModalDialogStyle, layout);
  }

  std::string log;
};

}  // namespace test
