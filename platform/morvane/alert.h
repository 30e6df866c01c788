// Modal alerts.
#pragma once

#include <cstddef>

#include "platform/morvane/types.h"

enum class AlertIcon : uint32_t { kNone = 0, kStop = 1, kCaution = 2, kNote = 3, kQuestion = 4 };

// A standard set of buttons, or kCustom for those that the record marks as shown.
enum class AlertKind : uint16_t {
  kCustom = 0,
  kOk = 1,
  kOkCancel = 2,
  kYesNo = 3,
  kYesNoCancel = 4,
};

inline constexpr int32_t kAlertButtonCount = 3;

struct AlertButton {
  QSBool shown;
  QSText text;  // Null for the host's own.
};

struct AlertRecord {
  uint64_t size;
  HostWindow parent;
  QSText title;
  AlertIcon icon;
  QSText message;
  QSBool beep;
  AlertButton buttons[kAlertButtonCount];
  QSBool checkBoxShown;
  QSText checkBoxLabel;  // Null for the host's own.
  QSBool checkBoxValue;  // The initial state going in, the user's choice coming out.
  uint16_t reserved1[3];
  AlertKind kind;
  uint16_t reserved2[7];
};
static_assert(sizeof(AlertRecord) == 136);
static_assert(offsetof(AlertRecord, message) == 32);
static_assert(offsetof(AlertRecord, buttons) == 48);
static_assert(offsetof(AlertRecord, checkBoxValue) == 112);
static_assert(offsetof(AlertRecord, kind) == 120);

inline constexpr int32_t kAlertYes = 1;
inline constexpr int32_t kAlertNo = 2;
inline constexpr int32_t kAlertCancel = 3;

// `view` is the document that an alert is about, and may be null.
struct AlertOps {
  // The number of the button that was pressed, from 1.
  int32_t (*Show)(AlertRecord* record);
  void (*Note)(ViewDoc view, QSText message);
  // 1 for OK, 0 for Cancel.
  int32_t (*Confirm)(ViewDoc view, QSText message);
  // kAlertYes, kAlertNo or kAlertCancel.
  int32_t (*AskYesNo)(ViewDoc view, AlertIcon icon, QSText message, QSBool withCancel);

  // For alerts that the user does not want to see again; 0 for a key without an answer.
  int32_t (*GetRememberedAnswer)(const char* key);
  void (*RememberAnswer)(const char* key, int32_t answer);
};
