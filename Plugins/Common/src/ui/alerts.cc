#include "ui/alerts.h"

#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_view.h"
#include "resources/localized_strings.h"

namespace veltr {
namespace {

constexpr int32_t kRemembered = 1;

size_t ButtonIndex(int32_t number) {
  return number >= 1 && number <= kAlertButtonCount ? static_cast<size_t>(number - 1) : 0;
}

void Assign(QSText& field, UniqueText& owner, QSText text, TextOwnership ownership) {
  // A text that is handed in again must outlive its earlier self.
  if (owner.get() == text) static_cast<void>(owner.release());
  owner.reset(ownership == TextOwnership::kOwned ? text : nullptr);
  field = text;
}

// True when the first button was pressed, now or for good.
bool ShowUnlessRemembered(int32_t buttonCount, HostWindow parent, QSText message,
                          const char* rememberKey, AlertIcon icon, bool beep,
                          TextOwnership ownership) {
  AlertParams alert;
  alert.SetMessage(message, ownership);
  if (IsAlertAnswerRemembered(rememberKey)) return true;

  alert.SetIcon(icon);
  alert.SetBeep(beep);
  for (int32_t number = 1; number <= buttonCount; ++number) alert.ShowButton(number);
  if (rememberKey) alert.ShowCheckBox(/*checked=*/false);
  const int32_t pressed = alert.Show(parent);
  if (alert.IsChecked()) RememberAlertAnswer(rememberKey, kRemembered);
  return pressed == 1;
}

}  // namespace

void AlertParams::Clear() { *this = AlertParams(); }

void AlertParams::SetTitle(QSText text, TextOwnership ownership) {
  Assign(record_.title, title_, text, ownership);
}

void AlertParams::SetTitleById(StringId id) {
  SetTitle(NewLocalizedText(id).release(), TextOwnership::kOwned);
}

void AlertParams::SetMessage(QSText text, TextOwnership ownership) {
  Assign(record_.message, message_, text, ownership);
}

void AlertParams::SetMessageById(StringId id) {
  SetMessage(NewLocalizedText(id).release(), TextOwnership::kOwned);
}

void AlertParams::ShowButton(int32_t number) {
  SetButtonText(number, nullptr, TextOwnership::kBorrowed);
}

void AlertParams::SetButtonText(int32_t number, QSText text, TextOwnership ownership) {
  const size_t index = ButtonIndex(number);
  record_.buttons[index].shown = true;
  Assign(record_.buttons[index].text, buttonTexts_[index], text, ownership);
}

void AlertParams::SetButtonTextById(int32_t number, StringId id) {
  SetButtonText(number, NewLocalizedText(id).release(), TextOwnership::kOwned);
}

void AlertParams::ShowCheckBox(bool checked) {
  SetCheckBox(nullptr, checked, TextOwnership::kBorrowed);
}

void AlertParams::SetCheckBox(QSText label, bool checked, TextOwnership ownership) {
  record_.checkBoxShown = true;
  record_.checkBoxValue = checked;
  Assign(record_.checkBoxLabel, checkBoxLabel_, label, ownership);
}

void AlertParams::SetCheckBoxById(StringId id, bool checked) {
  SetCheckBox(NewLocalizedText(id).release(), checked, TextOwnership::kOwned);
}

int32_t AlertParams::Show(HostWindow parent) {
  record_.size = sizeof(record_);
  record_.parent = parent;
  return TryHostOr(0, [&] { return gMorvViewHFT->alerts.Show(&record_); });
}

int32_t AlertParams::ShowForDocument(PDDoc document) {
  return Show(GetAlertParentForDoc(document));
}

HostWindow GetAlertParentForDoc(PDDoc document) {
  return TryHostOr(nullptr, [&] { return gMorvViewHFT->windows.GetDocumentWindow(document); });
}

bool IsAlertAnswerRemembered(const char* key) {
  return key &&
         TryHostOr(0, [&] { return gMorvViewHFT->alerts.GetRememberedAnswer(key); }) == kRemembered;
}

void RememberAlertAnswer(const char* key, int32_t answer) {
  if (key) TryHost([&] { gMorvViewHFT->alerts.RememberAnswer(key, answer); });
}

void ShowMessageAlert(HostWindow parent, QSText message, const char* rememberKey, AlertIcon icon,
                      bool beep, TextOwnership ownership) {
  ShowUnlessRemembered(/*buttonCount=*/1, parent, message, rememberKey, icon, beep, ownership);
}

void ShowMessageAlertByStringId(HostWindow parent, StringId id, const char* rememberKey,
                                AlertIcon icon, bool beep) {
  ShowMessageAlert(parent, NewLocalizedText(id).release(), rememberKey, icon, beep,
                   TextOwnership::kOwned);
}

bool AskYesNoAlert(HostWindow parent, QSText message, const char* rememberKey, AlertIcon icon,
                   bool beep, TextOwnership ownership) {
  return ShowUnlessRemembered(/*buttonCount=*/2, parent, message, rememberKey, icon, beep,
                              ownership);
}

bool AskYesNoAlertByStringId(HostWindow parent, StringId id, const char* rememberKey,
                             AlertIcon icon, bool beep) {
  return AskYesNoAlert(parent, NewLocalizedText(id).release(), rememberKey, icon, beep,
                       TextOwnership::kOwned);
}

}  // namespace veltr
