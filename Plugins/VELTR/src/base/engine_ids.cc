/*
 * Keeps the SDK's engine ids in the host's preferences, one slot for each pair of side and engine
 * home, and discards them when the SDK's version changes. GetSavedEngineId runs the version check
 * before it reads, so that it does not hand out an id saved under another version. Settings are
 * read through one host table, and written and removed through another.
 */
#include "base/engine_ids.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/preferences.h"
#include "base/storage.h"
#include "host/handles.h"
#include "host/tables.h"
#include "platform/mipns/protection_profile.h"
#include "platform/morvane/morv_view_user_interface.h"

namespace veltr {
namespace {

constexpr char kSdkVersionKey[] = "MIPSDKVersion";

struct EngineIdSlot {
  Side side;
  EngineHome home;
  const char* key;
  // Set once this process has written the key; it says nothing of an id left by an earlier run.
  bool saved = false;
};

EngineIdSlot gSlots[] = {
    {Side::kProtection, EngineHome::kInProcess, "ProtectionEngineId"},
    {Side::kPolicy, EngineHome::kInProcess, "PolicyEngineId"},
    {Side::kProtection, EngineHome::kBroker, "ProtectionEngineIdSand"},
    {Side::kPolicy, EngineHome::kBroker, "PolicyEngineIdSand"},
};

bool gSdkVersionChecked = false;

EngineIdSlot& SlotOf(Side side, EngineHome home) {
  // The result is dereferenced without a test for the end, so gSlots must hold a row for each pair
  // of Side and EngineHome.
  return *std::find_if(std::begin(gSlots), std::end(gSlots), [&](const EngineIdSlot& slot) {
    return slot.side == side && slot.home == home;
  });
}

std::string ReadSetting(const char* key) {
  const UniqueText text(gMorvViewHFT->preferences.GetText(kSettingsSection, key));
  return TextToUtf8(text.get());
}

void WriteSetting(const char* key, std::string_view value) {
  gMorvViewUserInterfaceHFT->preferences.SetText(kSettingsSection, key, TextFromUtf8(value).get());
}

}  // namespace

bool CheckMipSdkVersion() {
  // The exchange sets the flag and yields its former value: the first call gets false and goes on,
  // later ones get true and return.
  if (std::exchange(gSdkVersionChecked, true)) return false;
  const std::string version = mipns::ProtectionProfile::GetVersion();
  if (ReadSetting(kSdkVersionKey) != version) {
    RemoveSavedEngineIds();
    ClearLocalStorageFolders();
    // Written last: if the clearing throws, the old version stays on record and a later run clears
    // again.
    WriteSetting(kSdkVersionKey, version);
  }
  return true;
}

std::string GetSavedEngineId(Side side) {
  CheckMipSdkVersion();
  // The "Sand" keys belong to engines in the broker, so the policy side reads "PolicyEngineIdSand"
  // there and "PolicyEngineId" otherwise.
  const auto home = IsSandboxedWithoutWinHTTP() ? EngineHome::kBroker : EngineHome::kInProcess;
  std::string id = ReadSetting(SlotOf(side, home).key);
  WriteLogLine(side == Side::kPolicy
                   ? "VELTRServices::GetSavedPolicynEngineId Got Protection Engine ID : "
                   : "VELTRServices::GetSavedProtectionEngineId Got Protection Engine ID : ",
               id);
  return id;
}

void SaveEngineIdOnce(Side side, EngineHome home, const std::function<std::string()>& currentId) {
  EngineIdSlot& slot = SlotOf(side, home);
  if (slot.saved) return;
  const std::string id = currentId();
  if (id.empty()) return;
  WriteSetting(slot.key, id);
  slot.saved = true;
}

void RemoveSavedEngineIds() {
  for (const EngineIdSlot& slot : gSlots) {
    gMorvViewUserInterfaceHFT->preferences.Remove(kSettingsSection, slot.key);
  }
}

}  // namespace veltr
