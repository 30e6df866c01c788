#include "geometry/fixed_geometry.h"

#include <array>
#include <bit>
#include <limits>

#include "tests/support/host_test.h"

namespace veltr {
namespace {

using FixedGeometry = test::HostTest;

constexpr QSFixed F(double value) { return static_cast<QSFixed>(value * kFixedOne); }

std::array<QSFixed, 6> Values(const FixedMatrix& matrix) {
  return std::bit_cast<std::array<QSFixed, 6>>(matrix);
}

TEST_F(FixedGeometry, RotationComesBeforeTheMatrixAndScaleAndShiftAfterIt) {
  FixedMatrix matrix;
  SetFixedMatrix(&matrix, F(2), 0, 0, F(3), F(10), F(20));
  RotateFixedMatrix(&matrix, 90);
  EXPECT_EQ(Values(matrix), Values({0, F(3), F(-2), 0, F(10), F(20)}));
  ScaleFixedMatrix(&matrix, F(0.5), F(2));
  TranslateFixedMatrix(&matrix, F(1), F(-1));
  EXPECT_EQ(Values(matrix), Values({0, F(6), F(-1), 0, F(6), F(39)}));

  FixedPoint point = {F(3), F(1)};
  EXPECT_EQ(RotateThroughOrigin(&point, &point, -90), &point);
  EXPECT_EQ(point.x, F(1));
  EXPECT_EQ(point.y, F(-3));
}

TEST_F(FixedGeometry, RectanglesThatTouchIntersect) {
  FixedRect a, b, both;
  SetFixedRect(&a, 0, 0, F(10), F(10));
  SetFixedRect(&b, F(10), F(5), F(20), F(20));
  EXPECT_TRUE(IntersectFixedRects(&both, a, b));
  EXPECT_EQ(both, (FixedRect{F(10), F(10), F(10), F(5)}));
  EXPECT_FALSE(IntersectFixedRects(nullptr, a, b));

  InsetFixedRect(&b, 1, F(1));
  EXPECT_EQ(b, (FixedRect{F(10) + 1, F(19), F(20) - 1, F(6)}));
  EXPECT_FALSE(IntersectFixedRects(&both, a, b));
}

TEST_F(FixedGeometry, SumsSaturate) {
  using Limits = std::numeric_limits<QSFixed>;
  FixedRect rect = {Limits::min(), Limits::max(), 1, 2};
  AddFixedRects(&rect, {-1, 1, 10, 20});
  EXPECT_EQ(rect, (FixedRect{Limits::min(), Limits::max(), 11, 22}));
}

TEST_F(FixedGeometry, ATiltedQuadHoldsItsInsideAndItsBoundary) {
  const FixedQuad diamond = {{0, F(2)}, {F(2), 0}, {F(-2), 0}, {0, F(-2)}};
  EXPECT_TRUE(QuadContainsPoint(diamond, {0, 0}));
  for (const int x : {-1, 1}) {
    for (const int y : {-1, 1}) {
      EXPECT_TRUE(QuadContainsPoint(diamond, {F(x), F(y)}));
      EXPECT_FALSE(QuadContainsPoint(diamond, {F(1.1 * x), F(y)}));
    }
  }
}

TEST_F(FixedGeometry, DistanceIsToTheNearestPointOfTheSegment) {
  EXPECT_DOUBLE_EQ(PointSegmentDistance(0, 0, 10, 0, 4, 3), 3);
  EXPECT_DOUBLE_EQ(PointSegmentDistance(0, 0, 10, 0, -4, 3), 5);
  EXPECT_DOUBLE_EQ(PointSegmentDistance(0, 0, 10, 0, 13, -4), 5);
  EXPECT_EQ(PointSegmentDistanceFixed({F(1), F(1)}, {F(1), F(1)}, {F(4), F(5)}), F(5));
}

}  // namespace
}  // namespace veltr
