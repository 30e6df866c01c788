#include "dialogs/icon_bundles.h"

#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/resource_streams.h"
#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "strings/safe_string.h"

namespace veltr {
namespace {

constexpr size_t kNameCapacity = 256;
constexpr std::string_view kStateLetters = "NDH";

using IconBundleCache = std::map<std::string, IconBundle>;

IconBundle MakeBundle(IconBundleKind kind, std::vector<UniqueStream> streams) {
  if (streams.empty()) return nullptr;
  std::vector<IconBundleEntry> entries;
  entries.reserve(streams.size());
  for (const UniqueStream& stream : streams) {
    entries.push_back({stream.get(), static_cast<IconState>(entries.size())});
  }
  return TryHostOr(nullptr, [&] {
    IconBundle bundle =
        gMorvViewHFT->iconBundles.New(kind, entries.data(), static_cast<uint32_t>(entries.size()));
    for (UniqueStream& stream : streams) static_cast<void>(stream.release());
    return bundle;
  });
}

IconBundle LoadBundle(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0 ||
      kStateLetters.find(name[dot - 1]) == std::string_view::npos) {
    return CreateIconBundleFromNames(name.c_str(), nullptr, nullptr);
  }
  const auto variant = [&](char letter) {
    std::string other = name;
    other[dot - 1] = letter;
    return other;
  };
  return CreateIconBundleFromNames(variant('N').c_str(), variant('D').c_str(),
                                   variant('H').c_str());
}

}  // namespace

bool IsHostIconName(const char* name) {
  return name && std::string_view(name).starts_with("A12_") && std::strstr(name, ".pdf");
}

IconBundle GetIconBundleByName(const char* name) {
  if (!name || !*name || QSstrnlen_safe(name, kNameCapacity) >= kNameCapacity) return nullptr;
  if (IsHostIconName(name)) return nullptr;
  return ContainOr(nullptr, [name] {
    static IconBundleCache cache;
    const auto [entry, isNew] = cache.try_emplace(name);
    if (isNew) entry->second = LoadBundle(entry->first);
    return entry->second;
  });
}

IconBundle ResolveIconName(const char* name) {
  if (!IsHostIconName(name)) return GetIconBundleByName(name);
  return TryHostOr(nullptr, [name] { return gMorvViewUserInterfaceHFT->icons.Find(name); });
}

IconBundle CreateIconBundleFromNames(const char* normal, const char* disabled,
                                     const char* highlighted) {
  std::vector<UniqueStream> streams;
  for (const char* name : {normal, disabled, highlighted}) {
    if (!name || !*name) continue;
    UniqueStream stream = OpenResourceStream(name);
    if (!stream) continue;
    streams.push_back(std::move(stream));
    if (std::strstr(name, ".bundle"))
      return MakeBundle(IconBundleKind::kPacked, std::move(streams));
  }
  return MakeBundle(IconBundleKind::kImages, std::move(streams));
}

IconBundle CreateIconBundleFromIds(IconBundleKind kind, uint16_t normal, uint16_t disabled,
                                   uint16_t highlighted) {
  std::vector<UniqueStream> streams;
  for (const uint16_t id : {normal, disabled, highlighted}) {
    if (id != 0 && !streams.emplace_back(MemoryStreamFromResourceId(id))) return nullptr;
  }
  return MakeBundle(kind, std::move(streams));
}

}  // namespace veltr
