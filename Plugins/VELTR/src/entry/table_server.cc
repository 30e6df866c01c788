/*
 * Offers the plug-in's table to the host in two steps: exporting registers a server with a
 * provider callback, and the table itself is made on the first request that the provider accepts,
 * then kept for later ones.
 */
#include "entry/table_server.h"

#include "entry/table_entries.h"
#include "host/callback.h"
#include "host/frame.h"
#include "host/tables.h"
#include "model/exported_table.h"
#include "platform/morvane/morv_support.h"

namespace veltr {
namespace {

constexpr uint32_t kAllFlags = 0xFFFFFFFF;

const void* gVELTRHFT = nullptr;

const void* ProvideVELTRHFT(TableServer server, uint32_t version) {
  // A request for an older version gets the same table; only one above ours is refused.
  if (version > kVELTRTableVersion) return nullptr;
  if (!gVELTRHFT) {
    const TableDescriptor descriptor = {sizeof(TableDescriptor), kVELTRTableEntryCount, kAllFlags,
                                        &VELTRHFT};
    // After an exception the pointer is still null, so this request gets null and the next one
    // tries again.
    Contain([&] { gVELTRHFT = gMorvSupportHFT->tables.NewTable(server, &descriptor); });
  }
  return gVELTRHFT;
}

}  // namespace

bool ExportVELTRHFT() {
  const TableProviderProc provider = MakeHostCallback(ProvideVELTRHFT);
  // When a table can already be had under the usual name, ours is served under the fallback name.
  const bool taken = GetHostTable(kVELTRTableName, kVELTRTableVersion) != nullptr;
  return gMorvSupportHFT->tables.NewServer(taken ? kVELTRTableFallbackName : kVELTRTableName,
                                           provider, nullptr, nullptr) != nullptr;
}

}  // namespace veltr
