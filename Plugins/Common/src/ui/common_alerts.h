// Alerts with a standard set of buttons, whose answer comes as a result code. Bytes are in the
// host's interface encoding. Main thread only.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "platform/morvane/alert.h"
#include "resources/localized_strings.h"

namespace veltr {

enum class AlertResult : int32_t { kNone = 0, kOk = 1, kCancel = 2, kYes = 3, kNo = 4 };

// These five give kNone after a host error. A null button text is the host's own.
AlertResult ShowAlertRecord(HostWindow parent, AlertIcon icon, AlertKind kind, QSText message,
                            QSText button1, QSText button2, QSText button3, bool beep);
AlertResult ShowAlertSimple(HostWindow parent, AlertIcon icon, AlertKind kind, QSText message,
                            bool beep);
AlertResult ShowAlertFromBytes(HostWindow parent, AlertIcon icon, AlertKind kind,
                               const char* message, bool beep);
// `extra`, unless it is null, takes the place of "%s" in the localized string.
AlertResult ShowAlertById(HostWindow parent, AlertIcon icon, AlertKind kind, StringId id,
                          QSText extra, bool beep);
AlertResult ShowAlertByIdWithBytes(HostWindow parent, AlertIcon icon, AlertKind kind, StringId id,
                                   const char* extra, bool beep);

enum class MessageKind : int32_t { kNote = 0, kConfirm = 1, kYesNoCancel = 3, kYesNo = 4 };

// The numbers of Windows' dialog results.
enum class MessageResult : int32_t { kNone = 0, kOk = 1, kCancel = 2, kYes = 6, kNo = 7 };

// Of the rest, host errors reach the caller's frame. A null document is the active one, and only
// questions show the icon.
MessageResult AlertByKind(ViewDoc document, AlertIcon icon, MessageKind kind, const char* message);

// As printf; the message is cut after 2049 characters.
MessageResult AlertFormattedV(ViewDoc document, AlertIcon icon, MessageKind kind,
                              const char* format, va_list values);
MessageResult AlertFormatted(ViewDoc document, AlertIcon icon, MessageKind kind, const char* format,
                             ...);

// The localized string is the format.
template <typename... Values>
MessageResult AlertFormattedByIdForDoc(ViewDoc document, AlertIcon icon, MessageKind kind,
                                       StringId id, Values... values) {
  char format[kLocalizedStringSize] = {};
  GetLocalizedCString(id, format, sizeof(format));
  return AlertFormatted(document, icon, kind, format, values...);
}

template <typename... Values>
MessageResult AlertFormattedById(AlertIcon icon, MessageKind kind, StringId id, Values... values) {
  return AlertFormattedByIdForDoc(nullptr, icon, kind, id, values...);
}

}  // namespace veltr
