#include "host/tables.h"

#include <type_traits>

#include "platform/morvane/core.h"
#include "platform/morvane/core_tool.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/morv_view_user_interface.h"

namespace veltr {
namespace {

// From this version on, MorvSupport can tell the version of a table.
constexpr uint32_t kSupportWithVersionQuery = 0x60000;
constexpr uint32_t kSupportVersion = 0x80000;
constexpr uint32_t kUserInterfaceVersion = 0x60000;
constexpr uint32_t kMetadataVersion = 0x80000;
constexpr uint32_t kDigSigVersion = 0x20000;

constexpr uint32_t kOlderVersions[] = {0x50001, 0x50000, 0x40005, 0x40000,
                                       0x20003, 0x20002, 0x20001};

// Never called, but a host without them is too old for us.
const void* gPDFEditWriteHFT = nullptr;
const void* gPDFEditReadHFT = nullptr;
const void* gPDSysFontHFT = nullptr;
const void* gPagePDEContentHFT = nullptr;
const void* gPDSWriteHFT = nullptr;
const void* gPDSReadHFT = nullptr;
uint32_t gPDFEditWriteHFTVersion = 0;
uint32_t gPDFEditReadHFTVersion = 0;
uint32_t gPDSysFontHFTVersion = 0;
uint32_t gPagePDEContentHFTVersion = 0;
uint32_t gPDSWriteHFTVersion = 0;
uint32_t gPDSReadHFTVersion = 0;

struct HostTableRequest {
  const char* name;
  uint32_t minimumVersion;
  uint32_t* version;
  void (*hold)(const void* table);
  QSBool optional = false;
};

template <auto& Global>
void Hold(const void* table) {
  Global = static_cast<std::remove_reference_t<decltype(Global)>>(table);
}

constexpr HostTableRequest kHandshakeTables[] = {
    {"MorvSupport", kSupportVersion, &gMorvSupportHFTVersion, Hold<gMorvSupportHFT>},
    {"Core", 0x50000, &gCoreHFTVersion, Hold<gCoreHFT>},
    {"Nox", 0x60000, &gNoxHFTVersion, Hold<gNoxHFT>},
    {"PDModel", 0x60000, &gPDModelHFTVersion, Hold<gPDModelHFT>},
    {"PDFEditWrite", 0x60000, &gPDFEditWriteHFTVersion, Hold<gPDFEditWriteHFT>},
    {"PDFEditRead", 0x60000, &gPDFEditReadHFTVersion, Hold<gPDFEditReadHFT>},
    {"PDSysFont", 0x40000, &gPDSysFontHFTVersion, Hold<gPDSysFontHFT>},
    {"PagePDEContent", 0x60000, &gPagePDEContentHFTVersion, Hold<gPagePDEContentHFT>},
    {"MorvView", 0x60000, &gMorvViewHFTVersion, Hold<gMorvViewHFT>},
    {"PDSWrite", 0x60000, &gPDSWriteHFTVersion, Hold<gPDSWriteHFT>},
    {"PDSRead", 0x60000, &gPDSReadHFTVersion, Hold<gPDSReadHFT>},
    {"Win", 0x50000, &gWinHFTVersion, Hold<gWinHFT>},
    {"QSExtra", 0x60000, &gQSExtraHFTVersion, Hold<gQSExtraHFT>},
    {"UITCORE", 0x10000, &gUITCOREHFTVersion, Hold<gUITCOREHFT>, /*optional=*/true},
};

struct FoundTable {
  const void* table = nullptr;
  uint32_t version = 0;
};

FoundTable FindTable(QSAtom name, uint32_t minimumVersion) {
  if (gMorvSupportHFTVersion >= kSupportWithVersionQuery) {
    if (const void* table = gCoreHFT->GetTable(name, minimumVersion)) {
      const uint32_t version = gMorvSupportHFT->tables.GetVersion(table);
      if (version != kUnknownTableVersion) return {table, version};
    }
  }
  for (const uint32_t version : kOlderVersions) {
    if (version < minimumVersion) break;
    if (const void* table = gCoreHFT->GetTable(name, version)) return {table, version};
  }
  return {};
}

}  // namespace

const void* GetHostTable(const char* name, uint32_t version) {
  return gCoreHFT->GetTable(gCoreHFT->atoms.FromString(name), version);
}

const void* GetCoreToolTable(const char* name, uint32_t version) {
  return gCoreToolHFT->GetTable(gCoreHFT->atoms.FromString(name), version);
}

QSBool GetHostTableWithFallback(const char* name, uint32_t minimumVersion, uint32_t* version,
                                const void** table) {
  const FoundTable found = FindTable(gCoreHFT->atoms.FromString(name), minimumVersion);
  *table = found.table;
  *version = found.version;
  return found.version != 0;
}

bool AcquireHandshakeTables() {
  if (ImportHostTable("MorvSupport", kSupportWithVersionQuery, gMorvSupportHFT,
                      gMorvSupportHFTVersion)) {
    gMorvSupportHFTVersion = gMorvSupportHFT->tables.GetVersion(gMorvSupportHFT);
  }
  for (const HostTableRequest& request : kHandshakeTables) {
    const void* table = nullptr;
    if (GetHostTableWithFallback(request.name, request.minimumVersion, request.version, &table)) {
      request.hold(table);
    } else if (!request.optional) {
      return false;
    }
  }
  return true;
}

bool ImportComponentTables() {
  return ImportHostTable("CoreTool", kCoreToolVersion, gCoreToolHFT, gCoreToolHFTVersion) &&
         ImportHostTable("MorvViewUserInterface", kUserInterfaceVersion, gMorvViewUserInterfaceHFT,
                         gMorvViewUserInterfaceHFTVersion, GetCoreToolTable) &&
         ImportHostTable("PDMetadata", kMetadataVersion, gPDMetadataHFT, gPDMetadataHFTVersion) &&
         ImportHostTable("DigSigPrivHFT", kDigSigVersion, gDigSigPrivHFT, gDigSigPrivHFTVersion);
}

bool ImportSandboxTable() {
  if (!gMorvViewUserInterfaceHFT->features.IsSandboxed()) return true;
  gSandboxed = ImportHostTable("SandboxHFT", kSandboxVersion, gSandboxHFT, gSandboxHFTVersion);
  return IsSandboxed();
}

}  // namespace veltr
