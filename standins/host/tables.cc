#include "standins/host/tables.h"

#include <cstring>

#include "platform/morvane/core.h"
#include "platform/morvane/core_tool.h"
#include "platform/morvane/dig_sig.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "platform/morvane/nox.h"
#include "platform/morvane/pd_model.h"
#include "platform/morvane/qs_extra.h"
#include "platform/morvane/uit_core.h"
#include "standins/host/account/credentials.h"
#include "standins/host/account/storage.h"
#include "standins/host/account/user.h"
#include "standins/host/account/web.h"
#include "standins/host/core/atoms.h"
#include "standins/host/core/configuration.h"
#include "standins/host/core/events.h"
#include "standins/host/core/heap.h"
#include "standins/host/core/main_loop.h"
#include "standins/host/core/preferences.h"
#include "standins/host/core/streams.h"
#include "standins/host/dialogs/dialog.h"
#include "standins/host/dialogs/icons.h"
#include "standins/host/dialogs/item.h"
#include "standins/host/dialogs/lists.h"
#include "standins/host/dialogs/services.h"
#include "standins/host/dialogs/toolkit.h"
#include "standins/host/documents/document.h"
#include "standins/host/documents/editing.h"
#include "standins/host/documents/marking.h"
#include "standins/host/documents/metadata.h"
#include "standins/host/documents/notifications.h"
#include "standins/host/documents/nox.h"
#include "standins/host/documents/security.h"
#include "standins/host/files/disk.h"
#include "standins/host/files/document_files.h"
#include "standins/host/files/file_systems.h"
#include "standins/host/files/paths.h"
#include "standins/host/gate.h"
#include "standins/host/sandbox/sandbox.h"
#include "standins/host/ui/alerts.h"
#include "standins/host/ui/cursors.h"
#include "standins/host/ui/page_view.h"
#include "standins/host/ui/progress.h"
#include "standins/host/ui/resources.h"
#include "standins/host/ui/windows.h"
#include "standins/host/values/cabinets.h"
#include "standins/host/values/date_texts.h"
#include "standins/host/values/dates.h"
#include "standins/host/values/fixed.h"
#include "standins/host/values/scripts.h"
#include "standins/host/values/texts.h"
#include "standins/host/values/time_spans.h"

namespace standin {
namespace {

namespace tables {

constexpr char kName[] = "tables";

const void* GetTable(QSAtom name, uint32_t version) {
  return Tables::Get().Find(Atoms::Get().NameOf(name), version);
}

uint32_t GetVersion(const void* table) { return Tables::Get().VersionOf(table); }

QSBool IsValid(const void* table) { return GetVersion(table) != kUnknownTableVersion; }

TableServer NewServer(const char* name, TableProviderProc provider, void (*destroy)(void*),
                      void* clientData) {
  return Tables::Get().AddServer({name, provider, destroy, clientData, {}});
}

const void* NewTable(TableServer server, const TableDescriptor* descriptor) {
  if (descriptor->size != sizeof(TableDescriptor)) throw HostError(kHostErrBadParameter);
  std::vector<QSProc>& table = server->tables.emplace_back(descriptor->entryCount);
  std::memcpy(table.data(), descriptor->entries, table.size() * sizeof(QSProc));
  return table.data();
}

}  // namespace tables

// An extension needs nothing set up around its callbacks, so each is its own wrapper.
namespace callbacks {

constexpr char kName[] = "callbacks";

QSProc Make(ExtensionId extension, QSProc proc) {
  if (!extension) Misuse("a callback was made without an extension");
  return proc;
}

void Destroy(QSProc) {}

}  // namespace callbacks

const CoreTable kCore = {
    .errors = kErrorOps,
    .atoms = kAtomOps,
    .callbacks = {ENTRY(callbacks, Make), ENTRY_NEVER_RAISES(callbacks, Destroy)},
    ENTRY(tables, GetTable),
    ENTRY(configuration, GetConfiguration),
};

const MorvSupportTable kMorvSupport = {
    .heap = kHeapOps,
    .streams = kStreamOps,
    .tables = {ENTRY(tables, GetVersion), ENTRY(tables, IsValid), ENTRY(tables, NewServer),
               ENTRY(tables, NewTable)},
    .fixed = kFixedOps,
    ENTRY_NEVER_RAISES(document_flags, ExchangeDocumentFlags),
    .fileSystems = kFileSystemOps,
    .paths = kPathOps,
    .items = kItemOps,
    .folders = kFolderOps,
    .files = kFileOps,
};

const QSExtraTable kQSExtra = {
    .texts = kTextOps,
    .cabinets = kCabinetOps,
    .dates = kDateOps,
    .timeSpans = kTimeSpanOps,
    .periods = kPeriodOps,
};

const NoxTable kNox = {
    .documents = kNoxDocumentOps,
    .objects = kNoxObjectOps,
};

const PDModelTable kPDModel = {
    .documents = kDocumentOps,
    .security = kSecurityOps,
    ENTRY(configuration, GetHostEncoding),
    .files = kDocumentFileOps,
    .editing = kDocumentEditOps,
};

const MorvViewTable kMorvView = {
    .preferences = kPreferenceGetterOps,
    .periodic = kPeriodicOps,
    .locale = kLocaleOps,
    .dateTexts = kDateTextOps,
    .views = kViewOps,
    .notifications = kNotificationOps,
    .windows = kWindowOps,
    .alerts = kAlertOps,
    .progress = kProgressOps,
    .cursors = kCursorOps,
    .pageViews = kPageViewOps,
    .pathNames = kPathNameOps,
    .locations = kLocationOps,
    .windowWrappers = kWindowWrapperOps,
    .assistance = kAssistanceOps,
    .iconBundles = kIconBundleOps,
};

const MorvViewUserInterfaceTable kMorvViewUserInterface = {
    .preferences = kPreferenceSetterOps,
    .dictionaries = kDictionaryOps,
    .events = kEventOps,
    .features = kFeatureOps,
    .credentials = kCredentialStoreOps,
    .web = kWebOps,
    .accountDialogs = kAccountDialogOps,
    .dialogServices = kDialogServiceOps,
    .icons = kIconOps,
    ENTRY(storage, CleanUpStorageFolder),
    .markings = kMarkingOps,
    ENTRY(views, SetSaveNeedsName),
    ENTRY_ANY_THREAD(main_loop, Defer),
    ENTRY(locations, MakeSubfolder),
};

const CoreToolTable kCoreTool = {
    ENTRY(tables, GetTable),    .documents = kDocumentToolOps,
    .unicode = kUnicodeToolOps, .charsets = kCharsetOps,
    .clock = kClockOps,         .files = kFileToolOps,
};

const UITCoreTable kUITCore = {
    .resourceContext = kResourceContextOps,
    .dialogs = kDialogOps,
    .items = kDialogItemOps,
    .itemText = kItemTextOps,
    .fieldText = kFieldTextOps,
    .lists = kListOps,
    .entries = kEntryOps,
    .entryText = kEntryTextOps,
    .hierarchyEntryText = kHierarchyEntryTextOps,
    .pictures = kPictureOps,
    .listViews = kListViewOps,
    .toolkit = kToolkitOps,
};

// Tables that plug-ins ask for and never call.
constexpr const char* kEmptyTables[] = {"PDFEditWrite",   "PDFEditRead", "PDSysFont",
                                        "PagePDEContent", "PDSWrite",    "PDSRead"};

constexpr uint32_t kHostVersion = 0xA0000;
constexpr uint32_t kCoreToolVersion = 0x800d0000;

}  // namespace

Tables::Tables() {
  Offer("Core", &kCore, kHostVersion);
  Offer("CoreTool", &kCoreTool, kCoreToolVersion);
  Offer("DigSigPrivHFT", &kDigSigTable, kHostVersion);
  Offer("MorvScriptInterface", &kMorvScriptInterfaceTable, kHostVersion);
  Offer("MorvSupport", &kMorvSupport, kHostVersion);
  Offer("MorvView", &kMorvView, kHostVersion);
  Offer("MorvViewUserInterface", &kMorvViewUserInterface, kHostVersion);
  Offer("Nox", &kNox, kHostVersion);
  Offer("PDMetadata", &kPDMetadataTable, kHostVersion);
  Offer("PDModel", &kPDModel, kHostVersion);
  Offer("QSExtra", &kQSExtra, kHostVersion);
  Offer("SandboxHFT", &kSandboxTable, kHostVersion);
  Offer("UITCORE", &kUITCore, kHostVersion);
  Offer("Win", &kWin, kHostVersion);
  Offer("WinPrivate", &kWinPrivate, kHostVersion);
  for (const auto& name : kEmptyTables) Offer(name, &name, kHostVersion);
}

const CoreTable* Tables::Core() const { return &kCore; }

const void* Tables::Find(const std::string& name, uint32_t version) {
  if (const auto own = own_.find(name); own != own_.end()) {
    return own->second.version >= version ? own->second.entries : nullptr;
  }
  for (TableServerRec& server : servers_) {
    if (server.name == name) return CallPlugin(server.provider, &server, version);
  }
  return nullptr;
}

uint32_t Tables::VersionOf(const void* table) const {
  for (const auto& [name, own] : own_) {
    if (own.entries == table) return own.version;
  }
  return kUnknownTableVersion;
}

void Tables::Offer(const std::string& name, const void* table, uint32_t version) {
  own_[name] = {table, version};
}

TableServer Tables::AddServer(TableServerRec server) {
  return &servers_.emplace_back(std::move(server));
}

void Tables::DropServers() {
  for (const TableServerRec& server : servers_) {
    if (server.destroy) CallPlugin(server.destroy, server.clientData);
  }
  servers_.clear();
}

}  // namespace standin
