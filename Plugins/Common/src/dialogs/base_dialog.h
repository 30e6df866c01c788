// A dialog of the host's as an object.
#pragma once

#include "platform/morvane/dialog.h"

namespace veltr {

// "PARM": the answer of an init procedure that finds no object, or that an error has ended.
inline constexpr uint32_t kWDGParameterError = 0x5041524D;

inline constexpr int32_t kModalDialogStyle = 0;

class IWDGDialog {
 public:
  // Any code but 0 makes the host give the dialog up.
  virtual uint32_t Init() = 0;
  virtual void Notify(const char* notifier) = 0;
  virtual void Destroy() = 0;
  virtual ~IWDGDialog() = default;
  virtual ItemId RunModal() = 0;
};

class BaseWDGDialog : public IWDGDialog {
 public:
  BaseWDGDialog() = default;
  BaseWDGDialog(const BaseWDGDialog&) = delete;
  BaseWDGDialog& operator=(const BaseWDGDialog&) = delete;

  uint32_t Init() override;
  void Notify(const char* notifier) override;
  void Destroy() override {}
  ~BaseWDGDialog() override;
  ItemId RunModal() override;

  // A modeless dialog. Once it exists it owns this object, which must come from `new`, and deletes
  // it at its end. After a failure, null or raised, the object is still the caller's.
  WDGDialog Create(uint32_t options, HostModule module, ViewDoc document, const char* name,
                   int32_t layoutId, int32_t style);

  // Runs the dialog from beginning to end; the object stays the caller's. Answers the id of the
  // button that closed it, or 0 when it could not be set up.
  ItemId Modal(uint32_t options, HostModule module, ViewDoc document, const char* name,
               int32_t layoutId, int32_t style);

  // Takes this object back from the dialog that Create has made, whose end no longer deletes it.
  void Reclaim() { ownedByDialog_ = false; }

  // Null before Init and after Destroy.
  WDGDialog HostDialog() const { return dialog_; }

 protected:
  // Null for none.
  WDGItem FindItem(ItemId id) const;
  // Only before Init.
  void DisableAnalytics() { analytics_ = false; }

 private:
  static uint32_t DialogInitProc(WDGDialog dialog);
  static void DialogNotifyProc(WDGDialog dialog, const char* notifier);
  static void DialogDestroyProc(WDGDialog dialog);

  DialogRequest RequestFor(uint32_t options, HostModule module, const char* name, int32_t layoutId,
                           int32_t style, HostWindow parent);
  ItemId RunInSandbox();

  WDGDialog dialog_ = nullptr;
  bool callerOwned_ = false;  // Set by Modal, which also ends the host dialog.
  bool ownedByDialog_ = false;
  bool analytics_ = true;
  bool initialised_ = false;
};

}  // namespace veltr
