// How the host loads a plug-in: PlugInMain, a handshake of two steps, then four callbacks.
#pragma once

#include "platform/morvane/types.h"

struct CoreTable;

inline constexpr uint32_t kHandshakeVersion = 0x20000;

// Called in this order; the last when the host shuts down. False stops the plug-in from loading.
using ExtensionProc = QSBool (*)();

// The second step. The host sets the first field and the plug-in all others.
struct ExtensionRecord {
  uint32_t handshakeVersion;
  QSAtom name;
  ExtensionProc exportTables;
  ExtensionProc importReplaceAndRegister;
  ExtensionProc init;
  ExtensionProc unload;
};
using ExtensionSetupProc = QSBool (*)(uint32_t version, ExtensionRecord* record);

// The first step. The plug-in sets the last field.
struct HandshakeRecord {
  uint32_t handshakeVersion;
  ExtensionId extension;
  const CoreTable* core;
  ExtensionSetupProc setup;
};
using HandshakeProc = QSBool (*)(uint32_t version, HandshakeRecord* record);

struct PluginModules {
  HostModule host;
  HostModule plugin;
};

// Exported by the plug-in as "PlugInMain".
using PlugInMainProc = QSBool(uint32_t requestedVersion, uint32_t* handshakeVersion,
                              HandshakeProc* handshake, const PluginModules* modules);
