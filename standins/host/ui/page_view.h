#pragma once

#include <vector>

#include "platform/morvane/page_view.h"

struct HostAnnotRec {
  DeviceRect bounds;
};

// What is drawn is kept as a list of shapes.
struct PageViewRec {
  enum class Stroke { kOutline, kFill, kInvert, kFrame, kHandle };

  struct Shape {
    Stroke stroke;
    DeviceRect rect;
    HostColor color{};  // Of an outline or a fill.
    int32_t lineWidth = 0;
    int32_t dashLength = 0;

    bool operator==(const Shape&) const = default;
  };

  HostColor color{};
  std::vector<Shape> shapes;

  HostPort port = nullptr;  // Whoever puts the view on a screen sets it, and keeps it alive.
  int32_t portsOnLoan = 0;
};

namespace standin {

extern const PageViewOps kPageViewOps;

}  // namespace standin
