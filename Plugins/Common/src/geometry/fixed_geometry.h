// Geometry on the host's 16.16 numbers, in PDF space: y grows upwards. Sums saturate, as the host's
// own arithmetic does. A null matrix or rectangle is left alone.
#pragma once

#include <cstdint>

#include "platform/morvane/morv_support.h"

namespace veltr {

// In the order of PDF quad points: going round visits 1, 2, 4, 3.
struct FixedQuad {
  FixedPoint p1, p2, p3, p4;
};

inline constexpr FixedMatrix kIdentityMatrix = {kFixedOne, 0, 0, kFixedOne, 0, 0};

bool IsIdentity(const FixedMatrix& matrix);
void SetFixedMatrix(FixedMatrix* matrix, QSFixed a, QSFixed b, QSFixed c, QSFixed d, QSFixed e,
                    QSFixed f);
// The rotation, counter-clockwise, comes before the matrix; the scale and the shift come after it.
void RotateFixedMatrix(FixedMatrix* matrix, int16_t degrees);
void ScaleFixedMatrix(FixedMatrix* matrix, QSFixed sx, QSFixed sy);
void TranslateFixedMatrix(FixedMatrix* matrix, QSFixed dx, QSFixed dy);
// Answers `destination`.
FixedPoint* RotateThroughOrigin(const FixedPoint* source, FixedPoint* destination, int16_t degrees);

void SetFixedRect(FixedRect* rect, QSFixed left, QSFixed bottom, QSFixed right, QSFixed top);
void AddFixedRects(FixedRect* rect, const FixedRect& other);
void InsetFixedRect(FixedRect* rect, QSFixed dx, QSFixed dy);
// False when the two do not even touch.
bool IntersectFixedRects(FixedRect* out, const FixedRect& a, const FixedRect& b);
// A rectangle without area, but with its sides in order, is not empty.
bool IsFixedRectEmpty(const FixedRect* rect);

// The boundary is inside. Exact for rectangles at any angle, and an estimate for other shapes.
bool QuadContainsPoint(const FixedQuad& quad, const FixedPoint& point);

double PointSegmentDistance(double x1, double y1, double x2, double y2, double px, double py);
QSFixed PointSegmentDistanceFixed(const FixedPoint& start, const FixedPoint& end,
                                  const FixedPoint& point);

}  // namespace veltr
