#include "ui/common_alerts.h"

#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_view.h"
#include "strings/bounded_format.h"
#include "text/text_wrapper.h"

namespace veltr {
namespace {

constexpr size_t kMessageSize = 2050;

constexpr struct {
  AlertKind kind;
  AlertResult byButton[kAlertButtonCount];
} kResults[] = {
    {AlertKind::kOk, {AlertResult::kOk}},
    {AlertKind::kOkCancel, {AlertResult::kOk, AlertResult::kCancel}},
    {AlertKind::kYesNo, {AlertResult::kYes, AlertResult::kNo}},
    {AlertKind::kYesNoCancel, {AlertResult::kYes, AlertResult::kNo, AlertResult::kCancel}},
};

AlertResult ResultOf(AlertKind kind, int32_t button) {
  if (button < 1 || button > kAlertButtonCount) return AlertResult::kNone;
  for (const auto& row : kResults) {
    if (row.kind == kind) return row.byButton[button - 1];
  }
  return AlertResult::kNone;
}

// Holds no text for null.
TextWrapper FromInterfaceBytes(const char* bytes) {
  TextWrapper wrapper(nullptr);
  if (bytes) wrapper.SetEncoded(bytes, TextKind::kInterfaceCharset);
  return wrapper;
}

MessageResult Ask(ViewDoc document, AlertIcon icon, QSText message, bool withCancel) {
  switch (gMorvViewHFT->alerts.AskYesNo(document, icon, message, withCancel)) {
    case kAlertYes: return MessageResult::kYes;
    case kAlertNo: return MessageResult::kNo;
    case kAlertCancel: return withCancel ? MessageResult::kCancel : MessageResult::kNone;
    default: return MessageResult::kNone;
  }
}

}  // namespace

AlertResult ShowAlertRecord(HostWindow parent, AlertIcon icon, AlertKind kind, QSText message,
                            QSText button1, QSText button2, QSText button3, bool beep) {
  AlertRecord record{};
  record.size = sizeof(record);
  record.parent = parent;
  record.icon = icon;
  record.message = message;
  record.beep = beep;
  record.buttons[0].text = button1;
  record.buttons[1].text = button2;
  record.buttons[2].text = button3;
  record.kind = kind;
  return ResultOf(kind, TryHostOr(0, [&] { return gMorvViewHFT->alerts.Show(&record); }));
}

AlertResult ShowAlertSimple(HostWindow parent, AlertIcon icon, AlertKind kind, QSText message,
                            bool beep) {
  return ShowAlertRecord(parent, icon, kind, message, nullptr, nullptr, nullptr, beep);
}

AlertResult ShowAlertFromBytes(HostWindow parent, AlertIcon icon, AlertKind kind,
                               const char* message, bool beep) {
  return TryHostOr(AlertResult::kNone, [&] {
    return ShowAlertSimple(parent, icon, kind, FromInterfaceBytes(message).text, beep);
  });
}

AlertResult ShowAlertById(HostWindow parent, AlertIcon icon, AlertKind kind, StringId id,
                          QSText extra, bool beep) {
  return TryHostOr(AlertResult::kNone, [&] {
    TextWrapper message;
    message.SetFromStringId(id);
    if (extra) message.Replace(FromInterfaceBytes("%s"), TextWrapper(extra));
    return ShowAlertSimple(parent, icon, kind, message.text, beep);
  });
}

AlertResult ShowAlertByIdWithBytes(HostWindow parent, AlertIcon icon, AlertKind kind, StringId id,
                                   const char* extra, bool beep) {
  return TryHostOr(AlertResult::kNone, [&] {
    return ShowAlertById(parent, icon, kind, id, FromInterfaceBytes(extra).text, beep);
  });
}

MessageResult AlertByKind(ViewDoc document, AlertIcon icon, MessageKind kind, const char* message) {
  const AlertOps& alerts = gMorvViewHFT->alerts;
  if (!document) document = gMorvViewHFT->views.GetActive();
  const TextWrapper wrapper = FromInterfaceBytes(message);
  switch (kind) {
    case MessageKind::kNote: alerts.Note(document, wrapper.text); return MessageResult::kOk;
    case MessageKind::kConfirm:
      return alerts.Confirm(document, wrapper.text) > 0 ? MessageResult::kOk
                                                        : MessageResult::kCancel;
    case MessageKind::kYesNoCancel: return Ask(document, icon, wrapper.text, /*withCancel=*/true);
    case MessageKind::kYesNo: return Ask(document, icon, wrapper.text, /*withCancel=*/false);
  }
  return MessageResult::kNone;
}

MessageResult AlertFormattedV(ViewDoc document, AlertIcon icon, MessageKind kind,
                              const char* format, va_list values) {
  char message[kMessageSize] = {};
  BoundedVFormat(message, sizeof(message), format, values);
  return AlertByKind(document, icon, kind, message);
}

MessageResult AlertFormatted(ViewDoc document, AlertIcon icon, MessageKind kind, const char* format,
                             ...) {
  va_list values;
  va_start(values, format);
  const MessageResult result = AlertFormattedV(document, icon, kind, format, values);
  va_end(values);
  return result;
}

}  // namespace veltr
