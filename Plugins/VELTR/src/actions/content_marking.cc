/*
 * Shows and removes the header, footer and watermark through the host's table of marking
 * functions. The three Apply functions differ only in the host function that they give to Show,
 * which converts the record's texts for the host.
 */
#include "actions/content_marking.h"

#include <cstdint>
#include <string_view>

#include "host/handles.h"
#include "host/tables.h"
#include "platform/morvane/morv_view_user_interface.h"

namespace veltr {
namespace {

const MarkingOps& Markings() { return gMorvViewUserInterfaceHFT->markings; }

void Show(ShowMarkingProc show, const MarkingActionData& record) {
  // The policy writes "#RRGGBB", and the host takes the digits alone.
  std::string_view digits = record.fontColor;
  // "#FF8000" becomes "FF8000". An empty colour is passed on as empty, since removing a character
  // from an empty view is undefined.
  if (!digits.empty()) digits.remove_prefix(1);

  // The three texts are owned by locals, so the raw pointers given to the host hold until show
  // returns.
  const UniqueText text = TextFromUtf8(record.text);
  const UniqueText fontName = TextFromUtf8(record.fontName);
  const UniqueText color = TextFromUtf8(digits);
  show(text.get(), static_cast<uint32_t>(record.Placement()), fontName.get(),
       static_cast<uint32_t>(record.fontSize), color.get());
}

}  // namespace

void ApplyHeaderMarking(const HeaderActionData& record) { Show(Markings().ShowHeader, record); }
void ApplyFooterMarking(const FooterActionData& record) { Show(Markings().ShowFooter, record); }
void ApplyWatermarkMarking(const WatermarkActionData& record) {
  Show(Markings().ShowWatermark, record);
}

// The host call takes no argument that names a marking, so callers must remove before they apply.
void RemoveHeaderMarking() { Markings().RemoveHeader(); }
void RemoveFooterMarking() { Markings().RemoveFooter(); }
void RemoveWatermarkMarking() { Markings().RemoveWatermark(); }

}  // namespace veltr
