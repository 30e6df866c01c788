// A dialog as one of the application's windows, with OK and Help buttons that work.
#pragma once

#include "dialogs/base_dialog.h"
#include "dialogs/base_item.h"
#include "host/heap.h"
#include "platform/morvane/dialog_windows.h"
#include "platform/morvane/icon.h"

namespace veltr {

class CMorvWDGDialog : public BaseWDGDialog {
 public:
  // Null is the active document.
  explicit CMorvWDGDialog(ViewDoc document = nullptr);

  uint32_t Init() override;
  void Notify(const char* notifier) override;
  void Destroy() override;
  ~CMorvWDGDialog() override;

  virtual void Show(bool show);
  virtual void Hide();
  virtual Modality GetModality();
  virtual void InitItems() = 0;

  // The OK button closes the dialog only when this answers true.
  virtual bool ValidateAndCommit();
  virtual bool Validate() { return false; }
  virtual void Commit() {}

  // The items may have ended already.
  virtual void OnDestroy() = 0;

  virtual void ShowHelp();
  virtual void SetHelpTopic(const char* topic);

  // All zero leaves the place to us; a rectangle without an area gives only the top left corner.
  virtual DeviceRect GetInitialBounds() { return {}; }
  virtual void BoundsChanged(const DeviceRect& /*bounds*/) {}

  // For long work. Answers the tick count, and remembers that of the first call.
  virtual uint32_t NoteStartTime();
  // Sets `cancelled` when the user has cancelled, and never clears it.
  virtual uint32_t CheckCancel(bool* cancelled);

  virtual uint32_t GetWindowFlags();
  virtual bool OnOK() { return ValidateAndCommit(); }

 protected:
  // In units of 16 ms; 0 before NoteStartTime.
  uint32_t StartTick() const { return startTick_; }

 private:
  // Takes its place in the dialog for as long as it lives, whoever ends it.
  class ButtonItem;
  class CMorvWDGDialogOKButtonItem;
  class CMorvWDGDialogHelpButtonItem;

  void WrapWindow();
  void AttachButtons();
  void PlaceWindow();
  void EndDialogModality();
  void DeleteButtons();

  uint32_t startTick_ = 0;
  WindowWrapper wrapper_ = nullptr;
  Modality modality_ = Modality::kUnknown;
  bool hookedUp_ = false;  // The modal state has begun.
  ButtonItem* okItem_ = nullptr;
  ButtonItem* helpItem_ = nullptr;
  HeapPtr<char> helpTopic_;
  ViewDoc document_;
  HostWindow focusWindow_ = nullptr;
  IconProviderProc previousIconProvider_ = nullptr;
};

// Hides a modeless dialog now and deletes it when the host is idle: the way for it to end itself.
void DeferredDeleteDialog(CMorvWDGDialog* dialog);

}  // namespace veltr
