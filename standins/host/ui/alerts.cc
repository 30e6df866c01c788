#include "standins/host/ui/alerts.h"

#include "standins/host/gate.h"
#include "standins/host/values/texts.h"

namespace standin {
namespace {

using Buttons = std::map<int32_t, std::string>;

Buttons ButtonsOf(AlertKind kind) {
  switch (kind) {
    case AlertKind::kOkCancel: return {{1, "OK"}, {2, "Cancel"}};
    case AlertKind::kYesNo: return {{1, "Yes"}, {2, "No"}};
    case AlertKind::kYesNoCancel: return {{1, "Yes"}, {2, "No"}, {3, "Cancel"}};
    default: return {{1, "OK"}};
  }
}

Buttons ButtonsOf(const AlertRecord& record) {
  const bool custom = record.kind == AlertKind::kCustom;
  Buttons buttons = ButtonsOf(custom ? AlertKind::kYesNoCancel : record.kind);
  if (custom) {
    std::erase_if(buttons, [&](auto& button) { return !record.buttons[button.first - 1].shown; });
    if (buttons.empty() || buttons.rbegin()->first == 1) buttons = ButtonsOf(AlertKind::kOk);
  }
  for (auto& [number, label] : buttons) {
    if (QSText text = record.buttons[number - 1].text) label = Utf8Of(text);
  }
  return buttons;
}

int32_t Ask(ViewDoc view, AlertIcon icon, QSText message, AlertKind kind) {
  Alert alert;
  alert.view = view;
  alert.icon = icon;
  alert.message = Utf8Of(message);
  alert.buttons = ButtonsOf(kind);
  return Alerts::Get().Present(alert).button;
}

namespace alerts {

constexpr char kName[] = "alerts";

int32_t Show(AlertRecord* record) {
  if (record->size != sizeof(AlertRecord)) throw HostError(kHostErrBadParameter);
  Alert alert;
  alert.parent = record->parent;
  alert.icon = record->icon;
  alert.beep = record->beep;
  alert.title = Utf8Of(record->title);
  alert.message = Utf8Of(record->message);
  alert.buttons = ButtonsOf(*record);
  if (record->checkBoxShown) {
    alert.checkBox =
        record->checkBoxLabel ? Utf8Of(record->checkBoxLabel) : "Do not show this message again";
  }
  const AlertAnswer answer = Alerts::Get().Present(alert);
  if (alert.checkBox && answer.togglesCheckBox) record->checkBoxValue = !record->checkBoxValue;
  return answer.button;
}

void Note(ViewDoc view, QSText message) { Ask(view, AlertIcon::kNote, message, AlertKind::kOk); }

int32_t Confirm(ViewDoc view, QSText message) {
  return Ask(view, AlertIcon::kCaution, message, AlertKind::kOkCancel) == 1;
}

int32_t AskYesNo(ViewDoc view, AlertIcon icon, QSText message, QSBool withCancel) {
  return Ask(view, icon, message, withCancel ? AlertKind::kYesNoCancel : AlertKind::kYesNo);
}

int32_t GetRememberedAnswer(const char* key) {
  const auto& remembered = Alerts::Get().remembered;
  const auto found = remembered.find(key);
  return found != remembered.end() ? found->second : 0;
}

void RememberAnswer(const char* key, int32_t answer) { Alerts::Get().remembered[key] = answer; }

}  // namespace alerts
}  // namespace

constinit const AlertOps kAlertOps = {
    ENTRY(alerts, Show),
    ENTRY(alerts, Note),
    ENTRY(alerts, Confirm),
    ENTRY(alerts, AskYesNo),
    ENTRY(alerts, GetRememberedAnswer),
    ENTRY(alerts, RememberAnswer),
};

std::vector<std::string> Alerts::Messages() const {
  std::vector<std::string> messages;
  messages.reserve(shown_.size());
  for (const Alert& alert : shown_) messages.push_back(alert.message);
  return messages;
}

AlertAnswer Alerts::Present(const Alert& alert) {
  shown_.push_back(alert);
  if (alert.OffersChoice() && !script_.empty()) {
    const AlertAnswer answer = script_.front();
    script_.pop_front();
    return answer;
  }
  const std::optional<AlertAnswer> answer = user ? user(alert) : std::nullopt;
  return answer.value_or(AlertAnswer{alert.buttons.rbegin()->first});
}

}  // namespace standin
