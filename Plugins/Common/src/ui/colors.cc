#include "ui/colors.h"

#include <algorithm>

#include "host/tables.h"
#include "platform/morvane/morv_support.h"

namespace veltr {
namespace {

constexpr int kChannelBits = 8;
constexpr QSFixed kFullChannel = 255 * kFixedOne;
constexpr ColorRef kWhite = 0xFFFFFF;

// Clamped, so that no channel spills into the next.
ColorRef ToChannel(int64_t component) {
  const auto clamped = static_cast<QSFixed>(std::clamp<int64_t>(component, 0, kFixedOne));
  return (gMorvSupportHFT->fixed.Multiply(clamped, kFullChannel) + kFixedOne / 2) / kFixedOne;
}

ColorRef ToColorRef(int64_t red, int64_t green, int64_t blue) {
  return ToChannel(red) | ToChannel(green) << kChannelBits | ToChannel(blue) << 2 * kChannelBits;
}

}  // namespace

void ColorRefToHostColor(ColorRef colorRef, HostColor& color) {
  const auto component = [colorRef](int channel) {
    const auto byte = static_cast<uint8_t>(colorRef >> channel * kChannelBits);
    return gMorvSupportHFT->fixed.Divide(byte * kFixedOne, kFullChannel);
  };
  color = {ColorSpace::kRgb, {component(0), component(1), component(2), 0}};
}

ColorRef HostColorToColorRef(const HostColor& color) {
  const auto& c = color.components;
  switch (color.space) {
    case ColorSpace::kGray: return ToColorRef(c[0], c[0], c[0]);
    case ColorSpace::kRgb: return ToColorRef(c[0], c[1], c[2]);
    case ColorSpace::kCmyk: {
      const int64_t light = int64_t{kFixedOne} - c[3];
      return ToColorRef(light - c[0], light - c[1], light - c[2]);
    }
  }
  return kWhite;
}

}  // namespace veltr
