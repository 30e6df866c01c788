// The area of a document's window in which its pages are drawn.
#pragma once

#include "platform/morvane/types.h"

using PageView = struct PageViewRec*;
using HostAnnot = struct HostAnnotRec*;
using HostPort = void*;  // An HDC on Windows.

// y grows downward. The right and the bottom edge lie outside.
struct DeviceRect {
  int32_t left, top, right, bottom;

  bool operator==(const DeviceRect&) const = default;
};

enum class ColorSpace : uint32_t { kGray = 0, kRgb = 1, kCmyk = 2 };

struct HostColor {
  ColorSpace space;
  QSFixed components[4];  // Each from 0 to kFixedOne.

  bool operator==(const HostColor&) const = default;
};
static_assert(sizeof(HostColor) == 20);

struct PageViewOps {
  void (*GetAnnotRect)(PageView view, HostAnnot annotation, DeviceRect* rect);

  // The colour of outlines and fills.
  void (*GetColor)(PageView view, HostColor* color);
  void (*SetColor)(PageView view, const HostColor* color);  // [never raises]

  // A dash length of 0 draws a solid line.
  void (*Outline)(PageView view, const DeviceRect* rect, int32_t lineWidth, int32_t dashLength);
  void (*Fill)(PageView view, const DeviceRect* rect);
  void (*Invert)(PageView view, const DeviceRect* rect);
  // These two draw in the host's own style for what has the focus.
  void (*Frame)(PageView view, const DeviceRect* rect);
  void (*Handle)(PageView view, const DeviceRect* rect);

  // For drawing with the system's own functions; null while the view is not on a screen. The
  // caller releases any other result.
  HostPort (*AcquirePort)(PageView view);
  void (*ReleasePort)(PageView view, HostPort port);  // [never raises]
};
