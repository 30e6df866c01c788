// The host's function tables. Each is null, and its version 0, until it has been obtained.
//
// A file that calls through a table includes that table's header from platform/morvane.
#pragma once

#include <cstdint>

#include "platform/morvane/types.h"

struct CoreTable;
struct CoreToolTable;
struct DigSigTable;
struct MorvScriptInterfaceTable;
struct MorvSupportTable;
struct MorvViewTable;
struct MorvViewUserInterfaceTable;
struct NoxTable;
struct PDMetadataTable;
struct PDModelTable;
struct QSExtraTable;
struct SandboxTable;
struct UITCoreTable;
struct WinTable;

namespace veltr {

inline ExtensionId gExtensionId = nullptr;
inline HostModule gPluginModule = nullptr;
inline QSBool gSandboxed = 0;

inline const CoreTable* gCoreHFT = nullptr;
inline const CoreToolTable* gCoreToolHFT = nullptr;
inline const DigSigTable* gDigSigPrivHFT = nullptr;
inline const MorvScriptInterfaceTable* gMorvScriptInterfaceHFT = nullptr;  // On first use.
inline const MorvSupportTable* gMorvSupportHFT = nullptr;
inline const MorvViewTable* gMorvViewHFT = nullptr;
inline const MorvViewUserInterfaceTable* gMorvViewUserInterfaceHFT = nullptr;
inline const NoxTable* gNoxHFT = nullptr;
inline const PDMetadataTable* gPDMetadataHFT = nullptr;
inline const PDModelTable* gPDModelHFT = nullptr;
inline const QSExtraTable* gQSExtraHFT = nullptr;
inline const SandboxTable* gSandboxHFT = nullptr;
inline const UITCoreTable* gUITCOREHFT = nullptr;  // Optional: may stay null.
inline const WinTable* gWinHFT = nullptr;

inline uint32_t gCoreHFTVersion = 0;
inline uint32_t gCoreToolHFTVersion = 0;
inline uint32_t gDigSigPrivHFTVersion = 0;
inline uint32_t gMorvScriptInterfaceHFTVersion = 0;
inline uint32_t gMorvSupportHFTVersion = 0;
inline uint32_t gMorvViewHFTVersion = 0;
inline uint32_t gMorvViewUserInterfaceHFTVersion = 0;
inline uint32_t gNoxHFTVersion = 0;
inline uint32_t gPDMetadataHFTVersion = 0;
inline uint32_t gPDModelHFTVersion = 0;
inline uint32_t gQSExtraHFTVersion = 0;
inline uint32_t gSandboxHFTVersion = 0;
inline uint32_t gUITCOREHFTVersion = 0;
inline uint32_t gWinHFTVersion = 0;

inline constexpr uint32_t kCoreToolVersion = 0x800d0000;
inline constexpr uint32_t kSandboxVersion = 0x20000;

inline bool IsSandboxed() { return gSandboxed != 0; }

// The table of that name at `version` or later, from Core's getter or from CoreTool's; or null.
const void* GetHostTable(const char* name, uint32_t version);
const void* GetCoreToolTable(const char* name, uint32_t version);

// Asks `getter` for a table and holds it, with the version asked for. False when there is none.
template <typename Table>
bool ImportHostTable(const char* name, uint32_t version, const Table*& table, uint32_t& heldVersion,
                     decltype(&GetHostTable) getter = GetHostTable) {
  table = static_cast<const Table*>(getter(name, version));
  heldVersion = table ? version : 0;
  return table != nullptr;
}

// The table at `minimumVersion`, or at the newest older version on our list that is not below it.
QSBool GetHostTableWithFallback(const char* name, uint32_t minimumVersion, uint32_t* version,
                                const void** table);

// The tables of the handshake, through gCoreHFT. False as soon as a required one is missing.
bool AcquireHandshakeTables();

// The tables that other components export, and so exist only after the handshake.
bool ImportComponentTables();

// True unless the host is sandboxed and withholds the sandbox table.
bool ImportSandboxTable();

}  // namespace veltr
