/*
 * Serves plug-ins with icons: bundles built from streams, and named icons taken from the host's
 * own store or else from the provider that is set.
 */
#include "standins/host/dialogs/icons.h"

#include <span>
#include <utility>

#include "standins/host/core/streams.h"
#include "standins/host/dialogs/handles.h"

namespace standin {
namespace {

namespace bundles {

constexpr char kName[] = "iconBundles";

IconBundle New(IconBundleKind kind, const IconBundleEntry* first, uint32_t count) {
  if (count == 0) throw HostError(kHostErrBadParameter);
  Gate::Get().Allocate();
  const std::span entries(first, count);
  IconBundleRec bundle = {kind, {}};
  // Reading is finished before a stream is closed, so an error while reading leaves the caller's
  // streams open. If two entries share a state, the later image replaces the earlier.
  for (const auto& [stream, state] : entries) bundle.images[state] = Stream::Of(stream).ReadToEnd();
  for (const IconBundleEntry& entry : entries) kStreamOps.Close(entry.stream);
  // made is a list, so this address survives later additions.
  return &Icons::Get().made.emplace_back(std::move(bundle));
}

}  // namespace bundles

namespace icons {

constexpr char kName[] = "icons";

IconBundle Find(const char* name) {
  Icons& all = Icons::Get();
  if (const auto own = all.own.find(name); own != all.own.end()) return &own->second;
  return all.provider ? CallPlugin(all.provider, name) : nullptr;
}

void GetSize(IconBundle icon, IconSize* size) {
  Require(icon);
  *size = kIconSize;
}

IconProviderProc ExchangeProvider(IconProviderProc provider) {
  // The earlier provider goes back to the caller, who can restore it.
  return std::exchange(Icons::Get().provider, provider);
}

}  // namespace icons
}  // namespace

constinit const IconBundleOps kIconBundleOps = {ENTRY(bundles, New)};

constinit const IconOps kIconOps = {ENTRY(icons, Find), ENTRY(icons, GetSize),
                                    ENTRY_NEVER_RAISES(icons, ExchangeProvider)};

}  // namespace standin
