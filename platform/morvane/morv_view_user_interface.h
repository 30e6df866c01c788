// The "MorvViewUserInterface" table: services that the host keeps for its own components.
#pragma once

#include "platform/morvane/account.h"
#include "platform/morvane/dialog_windows.h"
#include "platform/morvane/file_system.h"
#include "platform/morvane/icon.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/types.h"

struct PreferenceSetterOps {
  void (*SetBool)(const char* section, const char* key, QSBool value);
  void (*SetText)(const char* section, const char* key, QSText value);
  void (*Remove)(const char* section, const char* key);
  // The counterpart of CopyString. Takes over `value`, a block on the host heap.
  void (*SetString)(const char* section, const char* key, char* value);
};

// What happened to a file, as texts that are never null.
struct FileEventRecord {
  const char* component;
  const char* action;
  const char* category;
  const char* subcategory;
  const char* attributes[68];
  const char* json;
  const char* trailer;
};
static_assert(sizeof(FileEventRecord) == 74 * sizeof(char*));

// Losing an event must not fail the work that it tells of. [never raises]
struct EventOps {
  void (*Record)(const char* section, const char* name, const char* value);
  void (*RecordFileEvent)(const FileEventRecord* record);
};

struct FeatureOps {
  QSBool (*IsSandboxed)();
  QSBool (*IsDoubleKeyEncryptionEnabled)();
  QSBool (*UsesExternalBrowser)();
  QSBool (*IsAnalyticsSuppressed)();
  // The text stays the host's.
  const char* (*GetProductVariant)();
  // Device pixels to a logical pixel on that display; 0 is the main one.
  double (*GetDisplayScale)(int32_t display);
  QSBool (*UsesDarkTheme)();
};

struct DictionaryOps {
  // Sets `text` from the string dictionaries of `module`; a key that they lack changes nothing.
  void (*Lookup)(HostModule module, const char* key, QSText text);
};

inline constexpr uint32_t kMarkingLeft = 0;
inline constexpr uint32_t kMarkingRight = 1;
inline constexpr uint32_t kMarkingCenter = 2;
inline constexpr uint32_t kMarkingHorizontal = 0;
inline constexpr uint32_t kMarkingDiagonal = 1;

// `placement` is the alignment of a header or a footer, and the layout of a watermark. The size is
// in points, the colour "RRGGBB". The host chooses for itself where a value makes no sense.
using ShowMarkingProc = void (*)(QSText text, uint32_t placement, QSText fontName,
                                 uint32_t fontSize, QSText color);

// They act on every page of the active document, and raise when there is none.
struct MarkingOps {
  ShowMarkingProc ShowHeader;
  ShowMarkingProc ShowFooter;
  ShowMarkingProc ShowWatermark;
  void (*RemoveHeader)();
  void (*RemoveFooter)();
  void (*RemoveWatermark)();
};

struct MorvViewUserInterfaceTable {
  PreferenceSetterOps preferences;
  DictionaryOps dictionaries;
  EventOps events;
  FeatureOps features;
  CredentialStoreOps credentials;
  WebOps web;
  AccountDialogOps accountDialogs;
  DialogServiceOps dialogServices;
  IconOps icons;
  // Removes what a folder of cached data holds. The path is UTF-8.
  void (*CleanUpStorageFolder)(const char* path);
  MarkingOps markings;
  // Whether the next save has to ask the user for a file name.
  void (*SetSaveNeedsName)(ViewDoc view, QSBool needsName);
  // Runs `proc` once, later, on the main thread. No flags are defined; `source` and `name` are for
  // diagnostics. [any thread, never raises]
  void (*Defer)(HostTaskProc proc, void* clientData, uint32_t flags, const char* source,
                const char* name);
  // The folder of that name in one of the host's, made when it is missing.
  LocationProc<const char*> MakeSubfolder;
};
