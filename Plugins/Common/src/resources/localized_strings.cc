#include "resources/localized_strings.h"

#include <iterator>

#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "platform/morvane/qs_extra.h"
#include "resources/resource_module.h"
#include "strings/dual_string.h"
#include "strings/safe_string.h"

namespace veltr {
namespace {

constexpr const char* LocalizedKeyTable[] = {
    "IDS_LANGUAGE",
    "IDS_FULL_NAME",
    "IDS_ABOUT_DESCRIPTION",
    "IDS_CONVERT_DIALOG",
    "IDS_CONVERT_ERROR",
    "IDS_CLEAR_CREDENTIALS",
    "IDS_MORVANE",
    "IDS_MORVANE_READER",
    "IDS_Err_RMS_NO_RIGHTS",
    "IDS_Err_RMS_DOC_EXPIRED",
    "IDS_Err_RMS_NOT_AUTHORIZED",
    "IDS_CREATION_BLOCKED_ERROR",
    "IDS_AIP_PROTECTED_FILE",
    "IDS_Err_USER_AUTHENTICATION_FAILED",
    "IDS_AIP_PROTECTED_FILE_LABEL_NAME_HIERARCHY",
    "IDS_Err_NETWORK_UNREACHABLE",
    "IDS_EMPTY_ACCESS_TOKEN",
    "IDS_PROGMON_STAGE1",
    "IDS_PROGMON_STAGE2",
    "IDS_PROGMON_STAGE3",
    "IDS_PROGMON_STAGE4",
    "IDS_PROGMON_STAGE5",
};
static_assert(std::size(LocalizedKeyTable) == IDS_PROGMON_STAGE5 + 1);

// Null outside the table.
const char* KeyOf(StringId id) {
  const auto index = static_cast<uint16_t>(id);
  return index < std::size(LocalizedKeyTable) ? LocalizedKeyTable[index] : nullptr;
}

TextFilter ReadTextFilter() {
  const int32_t wanted = gMorvViewHFT->preferences.GetInt("QVPrivate", "uiStringFilter", 0);
  for (const TextFilter filter :
       {TextFilter::kUpperCase, TextFilter::kBracketed, TextFilter::kDoubled}) {
    if (wanted == static_cast<int32_t>(filter)) return filter;
  }
  return TextFilter::kNone;
}

}  // namespace

void LookupLocalizedText(const char* key, QSText text) {
  if (!text) return;
  gQSExtraHFT->texts.MakeEmpty(text);
  gMorvViewUserInterfaceHFT->dictionaries.Lookup(CurrentResourceContext(), key, text);

  static const TextFilter filter = ReadTextFilter();
  if (filter != TextFilter::kNone) TryHost([&] { gQSExtraHFT->texts.ApplyFilter(text, filter); });
}

void GetLocalizedTextByKey(const char* key, QSText text) {
  const StWDGResourceContext context;
  LookupLocalizedText(key, text);
}

void GetLocalizedText(StringId id, QSText text) {
  if (const char* key = KeyOf(id)) GetLocalizedTextByKey(key, text);
}

void SetLocalizedTextIfAny(StringId id, QSText text) {
  if (text) GetLocalizedText(id, text);
}

UniqueText LocalizedText(StringId id) {
  UniqueText text = NewText();
  SetLocalizedTextIfAny(id, text.get());
  return text;
}

UniqueText NewLocalizedText(StringId id) {
  if (id < 1) return nullptr;
  return TryHostOr(nullptr, [&] { return LocalizedText(id); });
}

char* LocalizedKeyToBuffer(const char* key, char* buffer, uint16_t size) {
  if (size == 0) return nullptr;
  const UniqueText text = NewText();
  LookupLocalizedText(key, text.get());
  const char* bytes =
      gQSExtraHFT->texts.GetCharset(text.get(), gMorvViewHFT->locale.GetInterfaceEncoding());
  if (size >= sizeof(char16_t) && IsMarked(bytes)) {
    miUCSStrncpy_safe(buffer, size, bytes, size - size % sizeof(char16_t), nullptr);
  } else {
    QSstrncpy_safe(buffer, size, bytes, size - 1, nullptr);
  }
  return QSstrnlen_safe(buffer, size, nullptr) != 0 ? buffer : nullptr;
}

char* CopyLocalizedStringByKey(const char* key, char* buffer, uint16_t size) {
  const StWDGResourceContext context;
  return LocalizedKeyToBuffer(key, buffer, size);
}

char* CopyLocalizedString(StringId id, char* buffer, uint16_t size) {
  const char* key = KeyOf(id);
  return key ? CopyLocalizedStringByKey(key, buffer, size) : nullptr;
}

char* GetLocalizedCString(StringId id, char* buffer, uint16_t size) {
  return CopyLocalizedString(id, buffer, size);
}

}  // namespace veltr
