// Headers, footers and watermarks. The host draws them, on its active document. Host errors pass.
#pragma once

#include "model/action_data.h"

namespace veltr {

void ApplyHeaderMarking(const HeaderActionData& record);
void ApplyFooterMarking(const FooterActionData& record);
void ApplyWatermarkMarking(const WatermarkActionData& record);

void RemoveHeaderMarking();
void RemoveFooterMarking();
void RemoveWatermarkMarking();

}  // namespace veltr
