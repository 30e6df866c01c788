// The "MorvView" table: the application and its windows.
#pragma once

#include "platform/morvane/alert.h"
#include "platform/morvane/date.h"
#include "platform/morvane/dialog_windows.h"
#include "platform/morvane/file_system.h"
#include "platform/morvane/icon.h"
#include "platform/morvane/page_view.h"
#include "platform/morvane/progress.h"
#include "platform/morvane/types.h"

// A getter answers its fallback when the key is absent or of another type.
struct PreferenceGetterOps {
  // [any thread, never raises]
  QSBool (*GetBool)(const char* section, const char* key, QSBool fallback);
  int32_t (*GetInt)(const char* section, const char* key, int32_t fallback);
  // The caller destroys the text; null when there is none.
  QSText (*GetText)(const char* section, const char* key);
  // The bytes of a text, on the host heap; null when there is none. The names may be UTF-16BE
  // behind FE FF.
  char* (*CopyString)(const char* section, const char* key);
};

// Runs on the main thread while the host is idle, and must let nothing escape.
using HostTaskProc = void (*)(void* clientData);

struct PeriodicOps {
  // The period counts sixtieths of a second. `source` and `name` are for diagnostics.
  void (*Register)(HostTaskProc proc, void* clientData, uint32_t period, const char* source,
                   const char* name);
  void (*Unregister)(HostTaskProc proc, void* clientData);  // [never raises]
};

inline constexpr uint16_t kLocaleLanguageTag = 3;

struct LocaleRequest {
  uint64_t size;
  uint16_t kind;
  char text[38];  // Filled in by the host, with its terminator.
};
static_assert(sizeof(LocaleRequest) == 48);

struct LocaleOps {
  // The three-letter code of the interface language, such as "ENU".
  void (*GetLanguage)(char* buffer, uint32_t size);
  QSBool (*GetLocale)(LocaleRequest* request);
  // The character set of single-byte text in the interface.
  HostCharset (*GetInterfaceEncoding)();
};

struct ViewOps {
  // Null when no document is open.
  ViewDoc (*GetActive)();
  PDDoc (*GetDocument)(ViewDoc view);
  // False for null and for a document that has closed.
  QSBool (*IsValid)(ViewDoc view);
  // It lives as long as the document is open.
  PageView (*GetPageView)(ViewDoc view);
  // Raises for a document with unsaved changes, unless they are to be discarded.
  void (*Close)(ViewDoc view, QSBool discardChanges);
  // The document's window. Answers `view`.
  ViewDoc* (*FromDocument)(PDDoc document, ViewDoc* view);
};

struct WindowOps {
  // The window stays the host's; null when the document is in none.
  HostWindow (*GetDocumentWindow)(PDDoc document);
};

// Both come, in this order, while the document's objects can still be read.
enum class DocumentNotice : int32_t { kWillClose = 56, kWillRelease = 59 };

// A host callback, which must let nothing escape.
using DocumentNoticeProc = void (*)(PDDoc document, void* clientData);

struct NotificationOps {
  void (*Register)(DocumentNotice notice, DocumentNoticeProc proc, void* clientData);
  // [never raises]
  void (*Unregister)(DocumentNotice notice, DocumentNoticeProc proc, void* clientData);
};

struct MorvViewTable {
  PreferenceGetterOps preferences;
  PeriodicOps periodic;
  LocaleOps locale;
  DateTextOps dateTexts;
  ViewOps views;
  NotificationOps notifications;
  WindowOps windows;
  AlertOps alerts;
  ProgressOps progress;
  CursorOps cursors;
  PageViewOps pageViews;
  PathNameOps pathNames;
  LocationOps locations;
  WindowWrapperOps windowWrappers;
  AssistanceOps assistance;
  IconBundleOps iconBundles;
};
