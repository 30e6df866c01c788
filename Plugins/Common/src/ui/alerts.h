// The plug-in's own alerts. Nothing here lets a host error out. Main thread only.
#pragma once

#include <cstdint>

#include "host/handles.h"
#include "platform/morvane/alert.h"
#include "resources/string_ids.h"

namespace veltr {

// Whether a text stays the caller's, or is destroyed by the alert that it is handed to.
enum class TextOwnership { kBorrowed, kOwned };

// Builds the host's alert record and shows it. Buttons count from 1; any number but 2 and 3 means
// the first. A null text leaves the choice to the host.
class AlertParams {
 public:
  // Destroys the owned texts and starts afresh.
  void Clear();

  void SetTitle(QSText text, TextOwnership ownership);
  void SetTitleById(StringId id);
  void SetMessage(QSText text, TextOwnership ownership);
  void SetMessageById(StringId id);
  void SetIcon(AlertIcon icon) { record_.icon = icon; }
  void SetBeep(bool beep) { record_.beep = beep; }

  void ShowButton(int32_t number);
  void SetButtonText(int32_t number, QSText text, TextOwnership ownership);
  void SetButtonTextById(int32_t number, StringId id);

  void ShowCheckBox(bool checked);
  void SetCheckBox(QSText label, bool checked, TextOwnership ownership);
  void SetCheckBoxById(StringId id, bool checked);
  bool IsChecked() const { return record_.checkBoxValue != 0; }

  // The number of the button that was pressed; 0 after a host error.
  int32_t Show(HostWindow parent);
  int32_t ShowForDocument(PDDoc document);

 private:
  AlertRecord record_{};
  // The record's texts, as far as they are ours.
  UniqueText message_;
  UniqueText title_;
  UniqueText buttonTexts_[kAlertButtonCount];
  UniqueText checkBoxLabel_;
};

// The document's window, or null.
HostWindow GetAlertParentForDoc(PDDoc document);

// Both take a null key.
bool IsAlertAnswerRemembered(const char* key);
void RememberAlertAnswer(const char* key, int32_t answer);

// With a `rememberKey` these offer a do-not-show-again check box. An alert that the user has put
// away so is not shown, and its question counts as answered with yes.
void ShowMessageAlert(HostWindow parent, QSText message, const char* rememberKey, AlertIcon icon,
                      bool beep, TextOwnership ownership);
void ShowMessageAlertByStringId(HostWindow parent, StringId id, const char* rememberKey,
                                AlertIcon icon, bool beep);
bool AskYesNoAlert(HostWindow parent, QSText message, const char* rememberKey, AlertIcon icon,
                   bool beep, TextOwnership ownership);
bool AskYesNoAlertByStringId(HostWindow parent, StringId id, const char* rememberKey,
                             AlertIcon icon, bool beep);

}  // namespace veltr
