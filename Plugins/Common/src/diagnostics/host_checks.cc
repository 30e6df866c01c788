#include "diagnostics/host_checks.h"

#include <algorithm>
#include <array>
#include <span>

#include "host/tables.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "platform/os/narrow_paths.h"
#include "prefs/simple_prefs.h"

namespace veltr {
namespace {

constexpr std::array<std::string_view, 4> kHostExecutables = {"\\Morvane.exe", "\\MorvDbg.exe",
                                                              "\\MorvRd32.exe", "\\MvRd32_D.exe"};
constexpr uint32_t kUserInterfaceWithThemes = 0xA0000;

bool AskWhetherEnglish() {
  char language[16] = {};
  gMorvViewHFT->locale.GetLanguage(language, sizeof(language));
  GetLanguagePreference(std::span(language).first<kLanguagePreferenceSize>());
  return std::string_view(language) == "ENU";
}

bool HoldUserInterfaceTable() {
  if (!gCoreToolHFT &&
      !ImportHostTable("CoreTool", kCoreToolVersion, gCoreToolHFT, gCoreToolHFTVersion)) {
    return false;
  }
  if (gMorvViewUserInterfaceHFTVersion >= kUserInterfaceWithThemes) return true;

  // An older table that is held already must outlast a refusal: the rest of the plug-in uses it.
  const void* table = GetCoreToolTable("MorvViewUserInterface", kUserInterfaceWithThemes);
  if (!table) return false;
  gMorvViewUserInterfaceHFT = static_cast<const MorvViewUserInterfaceTable*>(table);
  gMorvViewUserInterfaceHFTVersion = kUserInterfaceWithThemes;
  return true;
}

}  // namespace

bool IsForeignHostProcess() {
  return IsForeignExecutable(os::NarrowModulePath(os::ExecutableModule()));
}

bool IsForeignExecutable(std::string_view path) {
  return path.find('\\') != std::string_view::npos &&
         std::none_of(kHostExecutables.begin(), kHostExecutables.end(),
                      [&](std::string_view name) { return path.ends_with(name); });
}

bool IsEnglishHost() {
  static const bool english = AskWhetherEnglish();
  return english;
}

QSBool CachedHostUiAnswer() {
  if (!HoldUserInterfaceTable()) return false;
  static const QSBool answer = gMorvViewUserInterfaceHFT->features.UsesDarkTheme();
  return answer;
}

}  // namespace veltr
