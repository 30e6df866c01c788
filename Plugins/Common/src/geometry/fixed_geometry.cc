#include "geometry/fixed_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "host/tables.h"

namespace veltr {
namespace {

const FixedOps& Fixed() { return gMorvSupportHFT->fixed; }

void Shift(QSFixed& value, int64_t by) {
  using Limits = std::numeric_limits<QSFixed>;
  value = static_cast<QSFixed>(std::clamp<int64_t>(value + by, Limits::min(), Limits::max()));
}

struct Point {
  double x, y;
};

Point ToFloat(const FixedPoint& point) {
  return {Fixed().ToFloat(point.x), Fixed().ToFloat(point.y)};
}

// (to - from) . (point - from): negative when the point lies behind `from`.
double Projection(const Point& from, const Point& to, const Point& point) {
  return (to.x - from.x) * (point.x - from.x) + (to.y - from.y) * (point.y - from.y);
}

}  // namespace

bool IsIdentity(const FixedMatrix& m) {
  return m.a == kFixedOne && m.b == 0 && m.c == 0 && m.d == kFixedOne && m.e == 0 && m.f == 0;
}

void SetFixedMatrix(FixedMatrix* matrix, QSFixed a, QSFixed b, QSFixed c, QSFixed d, QSFixed e,
                    QSFixed f) {
  if (matrix) *matrix = {a, b, c, d, e, f};
}

void RotateFixedMatrix(FixedMatrix* matrix, int16_t degrees) {
  if (!matrix) return;
  const double radians = std::numbers::pi * degrees / 180;
  const QSFixed cosine = Fixed().FromFloat(std::cos(radians));
  const QSFixed sine = Fixed().FromFloat(std::sin(radians));
  const FixedMatrix rotation = {cosine, sine, -sine, cosine, 0, 0};
  Fixed().Concatenate(matrix, &rotation, matrix);
}

void ScaleFixedMatrix(FixedMatrix* matrix, QSFixed sx, QSFixed sy) {
  if (!matrix) return;
  const auto multiply = Fixed().Multiply;
  *matrix = {multiply(matrix->a, sx), multiply(matrix->b, sy), multiply(matrix->c, sx),
             multiply(matrix->d, sy), multiply(matrix->e, sx), multiply(matrix->f, sy)};
}

void TranslateFixedMatrix(FixedMatrix* matrix, QSFixed dx, QSFixed dy) {
  if (!matrix) return;
  Shift(matrix->e, dx);
  Shift(matrix->f, dy);
}

FixedPoint* RotateThroughOrigin(const FixedPoint* source, FixedPoint* destination,
                                int16_t degrees) {
  FixedMatrix rotation = kIdentityMatrix;
  RotateFixedMatrix(&rotation, degrees);
  return Fixed().Transform(source, &rotation, destination);
}

void SetFixedRect(FixedRect* rect, QSFixed left, QSFixed bottom, QSFixed right, QSFixed top) {
  if (rect) *rect = {.left = left, .top = top, .right = right, .bottom = bottom};
}

void AddFixedRects(FixedRect* rect, const FixedRect& other) {
  if (!rect) return;
  Shift(rect->left, other.left);
  Shift(rect->top, other.top);
  Shift(rect->right, other.right);
  Shift(rect->bottom, other.bottom);
}

void InsetFixedRect(FixedRect* rect, QSFixed dx, QSFixed dy) {
  if (!rect) return;
  Shift(rect->left, dx);
  Shift(rect->top, -int64_t{dy});
  Shift(rect->right, -int64_t{dx});
  Shift(rect->bottom, dy);
}

bool IntersectFixedRects(FixedRect* out, const FixedRect& a, const FixedRect& b) {
  SetFixedRect(out, std::max(a.left, b.left), std::max(a.bottom, b.bottom),
               std::min(a.right, b.right), std::min(a.top, b.top));
  return !IsFixedRectEmpty(out);
}

bool IsFixedRectEmpty(const FixedRect* rect) {
  return !rect || rect->left > rect->right || rect->bottom > rect->top;
}

bool QuadContainsPoint(const FixedQuad& quad, const FixedPoint& point) {
  const Point p = ToFloat(point);
  Point from = ToFloat(quad.p1);
  for (const FixedPoint& corner : {quad.p2, quad.p4, quad.p3, quad.p1}) {
    const Point to = ToFloat(corner);
    if (Projection(from, to, p) < 0) return false;
    from = to;
  }
  return true;
}

double PointSegmentDistance(double x1, double y1, double x2, double y2, double px, double py) {
  constexpr double kDegenerate = 1e-30;
  const Point start = {x1, y1};
  const Point end = {x2, y2};
  const double lengthSquared = Projection(start, end, end);
  const double t = lengthSquared > kDegenerate
                       ? std::clamp(Projection(start, end, {px, py}) / lengthSquared, 0.0, 1.0)
                       : 0.0;
  return std::hypot(px - std::lerp(x1, x2, t), py - std::lerp(y1, y2, t));
}

QSFixed PointSegmentDistanceFixed(const FixedPoint& start, const FixedPoint& end,
                                  const FixedPoint& point) {
  const Point a = ToFloat(start);
  const Point b = ToFloat(end);
  const Point p = ToFloat(point);
  return Fixed().FromFloat(PointSegmentDistance(a.x, a.y, b.x, b.y, p.x, p.y));
}

}  // namespace veltr
