/*
 * Checks how frames, colours, view references and device rectangles behave. In the drawing cases
 * one PageViewRec records the shapes drawn on it, so the expected lists fix order and stroke as
 * well as coordinates. The fixture is built anew for each case, so no shapes carry over from one
 * to the next. The rectangle cases at the end use no fixture and call the helpers in rects
 * directly, with kBounds as the common operand.
 */
#include "standins/host/ui/page_view.h"

#include "standins/host/documents/sample.h"
#include "tests/support/host_test.h"
#include "ui/colors.h"
#include "ui/device_rect.h"
#include "ui/page_frames.h"
#include "ui/view_doc_ref.h"

namespace veltr {
namespace {

using Shapes = std::vector<PageViewRec::Shape>;
using Stroke = PageViewRec::Stroke;

// Only the first component is given; the others become zero, which leaves pure red.
constexpr HostColor kRed = {ColorSpace::kRgb, {kFixedOne}};
constexpr DeviceRect kBounds = {10, 20, 110, 70};
// Six-pixel squares inside the corners of kBounds, clockwise from the top left: 110 - 6 = 104 and
// 70 - 6 = 64. Their order counts, because shape lists are compared element by element.
constexpr rects::CornerHandles kHandles = {
    {{10, 20, 16, 26}, {104, 20, 110, 26}, {104, 64, 110, 70}, {10, 64, 16, 70}}};

class PageViewTest : public test::HostTest {
 protected:
  PageViewRec view;
  HostAnnotRec annotation{kBounds};
};

TEST_F(PageViewTest, AFrameIsDrawnInItsColourAndTheViewKeepsItsOwn) {
  DrawAnnotFrameWithHandles(&view, &annotation, &kRed, 2);
  Shapes expected = {{Stroke::kOutline, kBounds, kRed, 2}};
  for (const DeviceRect& handle : kHandles) expected.push_back({Stroke::kFill, handle, kRed});
  EXPECT_EQ(view.shapes, expected);
  EXPECT_EQ(view.color, HostColor{});

  // A failing fill now interrupts the drawing, and the view must still get its own colour back.
  // The null colour comes out as RGB with zero components, which is black.
  Gate().FailCall("pageViews.Fill");
  EXPECT_TRUE(test::RaisedBy([&] { DrawRectFrameWithHandles(&view, kBounds, nullptr, 1); }));
  EXPECT_EQ(view.shapes.back().color, HostColor{ColorSpace::kRgb});
  EXPECT_EQ(view.color, HostColor{});
}

TEST_F(PageViewTest, AnInvertedFrameIsFourBandsAndTheHandles) {
  InvertAnnotFrame(&view, &annotation, 3);
  // With a width of 3 the side bands span 10 to 13 and 107 to 110 over the full height; the other
  // two span 20 to 23 and 67 to 70 over the full width.
  Shapes expected = {{Stroke::kInvert, {10, 20, 13, 70}},
                     {Stroke::kInvert, {107, 20, 110, 70}},
                     {Stroke::kInvert, {10, 20, 110, 23}},
                     {Stroke::kInvert, {10, 67, 110, 70}}};
  for (const DeviceRect& handle : kHandles) expected.push_back({Stroke::kInvert, handle});
  EXPECT_EQ(view.shapes, expected);
}

TEST_F(PageViewTest, TheHandlesOfAFocusFrameStayOffItsLine) {
  DrawAnnotFocusFrame(&view, &annotation);
  // Just the outer edges of a handle move in by one pixel: the first starts at 11, 21 instead of
  // 10, 20 and still ends at 16, 26.
  EXPECT_EQ(view.shapes, (Shapes{{Stroke::kFrame, kBounds},
                                 {Stroke::kHandle, {11, 21, 16, 26}},
                                 {Stroke::kHandle, {104, 21, 109, 26}},
                                 {Stroke::kHandle, {104, 64, 109, 69}},
                                 {Stroke::kHandle, {11, 64, 16, 69}}}));
}

TEST_F(PageViewTest, NothingIsDrawnForAnAnnotationWithoutARectangle) {
  DrawAnnotFrameWithHandles(&view, nullptr, &kRed, 1);
  InvertAnnotFrame(&view, nullptr, 1);
  DrawAnnotFocusFrame(&view, nullptr);
  EXPECT_TRUE(view.shapes.empty());
}

TEST_F(PageViewTest, ColoursAreRoundedAndClampedOnTheirWayToWindows) {
  constexpr QSFixed kHalf = kFixedOne / 2;
  // A ColorRef holds red in its lowest byte and blue in its third. Half of 255 is 127.5 and rounds
  // up to 0x80. For CMYK, black is added to each ink before the complement is taken: yellow 1/4
  // plus black 1/2 leaves blue at 1/4, or 0x40. The INT32_MAX row would overflow a 32-bit sum, and
  // an unknown colour space gives white.
  const std::pair<HostColor, ColorRef> cases[] = {
      {{ColorSpace::kGray, {kHalf, kFixedOne}}, 0x808080},
      {{ColorSpace::kRgb, {kFixedOne, kHalf, 0}}, 0x0080FF},
      {{ColorSpace::kRgb, {2 * kFixedOne, 0, -1}}, 0x0000FF},
      {{ColorSpace::kCmyk, {kFixedOne, 0, kHalf / 2, kHalf}}, 0x408000},
      {{ColorSpace::kCmyk, {INT32_MAX, 0, 0, INT32_MAX}}, 0},
      {{ColorSpace{3}, {}}, 0xFFFFFF},
  };
  for (const auto& [color, colorRef] : cases) EXPECT_EQ(HostColorToColorRef(color), colorRef);

  for (ColorRef byte = 0; byte <= 0xFF; ++byte) {
    // Red and green each run through all 256 byte values, in opposite directions, so a single
    // rounding error in either conversion would show.
    const ColorRef colorRef = byte | (0xFF - byte) << 8 | (byte / 2) << 16;
    HostColor color{};
    ColorRefToHostColor(colorRef, color);
    EXPECT_EQ(HostColorToColorRef(color), colorRef);
  }
}

TEST_F(PageViewTest, AViewReferenceAnswersUntilItsDocumentCloses) {
  const auto document = standin::NewSampleDocument();
  CViewDocRef ref(document->View());
  const CViewDocRef other = ref;
  EXPECT_EQ(ref.ModelDocument(), document.get());
  EXPECT_EQ(ref.PageView(), &document->View()->pageView);

  document->Objects().dirty = true;
  // A changed document refuses to close unless its changes are discarded, and the refusal must
  // leave the reference usable.
  EXPECT_TRUE(test::RaisedBy([&] { ref.Close(/*discardChanges=*/false); }));
  EXPECT_TRUE(ref.IsValid());
  ref.Close(/*discardChanges=*/true);
  // Closing a second time has to be harmless. The copy in other was never closed itself, yet it
  // loses its document too.
  ref.Close(/*discardChanges=*/true);
  EXPECT_FALSE(other.IsValid() || ref.IsValid() || ref.PageView() || ref.ModelDocument());
}

TEST_F(PageViewTest, AnEmbeddedDocumentIsKnownByItsFileSystem) {
  const auto document = standin::NewSampleDocument();
  const CViewDocRef ref(document->View());
  EXPECT_FALSE(ref.IsOLEDocument() || CViewDocRef().IsOLEDocument());
  document->file = "embedded.pdf";
  // With the file name held constant, the name of the file system alone decides the answer.
  for (const std::string name : {"OLE", "Other", ""}) {
    document->fileSystem = standin::FileSystems::Get().Mount(name);
    EXPECT_EQ(ref.IsOLEDocument(), name == "OLE");
  }
}

TEST(DeviceRects, ClippingNeverTurnsARectangleInsideOut) {
  // Without overlap the result collapses onto the edge of the given rectangle that is nearest to
  // kBounds. For 0 to 5 the larger left edge is 10 and the smaller right edge 5, so both become 5.
  // Merely touching at 110 does not count as overlap.
  const std::tuple<DeviceRect, DeviceRect, bool> cases[] = {
      {{0, 0, 200, 200}, kBounds, true},
      {{50, 0, 60, 30}, {50, 20, 60, 30}, true},
      {{0, 30, 5, 40}, {5, 30, 5, 40}, false},
      {{20, 80, 30, 90}, {20, 80, 30, 80}, false},
      {{110, 30, 120, 40}, {110, 30, 110, 40}, false},
  };
  for (const auto& [rect, expected, overlaps] : cases) {
    DeviceRect clipped{};
    EXPECT_EQ(rects::IntersectRect(kBounds, rect, &clipped), overlaps);
    EXPECT_EQ(rects::IntersectRect(kBounds, rect, nullptr), overlaps);
    EXPECT_EQ(clipped, expected);
  }
}

TEST(DeviceRects, TheRightAndBottomEdgesHoldRectanglesButNoPoints) {
  // The last point inside is 109, 69, one short of the right and bottom edges, whereas a rectangle
  // may reach those edges exactly.
  EXPECT_TRUE(rects::PointInRect(10, 20, kBounds) && rects::PointInRect(109, 69, kBounds));
  EXPECT_FALSE(rects::PointInRect(110, 20, kBounds) || rects::PointInRect(10, 70, kBounds));
  EXPECT_TRUE(rects::RectInRect(kBounds, kBounds));
  EXPECT_FALSE(rects::RectInRect({10, 20, 110, 71}, kBounds));
}

TEST(DeviceRects, MoveGrowAndNarrow) {
  DeviceRect rect{};
  rects::SetRect(rect, 1, 2, 30, 40);
  // The offset gives 101, -8, 130, 30, and the inset then takes 1 from the left and right and 2
  // from the top and bottom.
  rects::OffsetRect(rect, 100, -10);
  rects::InsetRect(rect, 1, 2);
  EXPECT_TRUE(rects::RectEqual(rect, {102, -6, 129, 28}));
  // The destination is also an operand, so the union must read its inputs before it overwrites
  // them.
  rects::UnionRect(rect, kBounds, rect);
  EXPECT_EQ(rect, (DeviceRect{10, -6, 129, 70}));
  // Each value keeps its low 16 bits, read as signed: 0x10001 becomes 1 and 0xFFFF becomes -1.
  rects::RectFromLow16(rect, {0x10001, 0xFFFF, 0x8000, -2});
  EXPECT_EQ(rect, (DeviceRect{1, -1, -32768, -2}));
  DeviceRect copy{};
  rects::CopyRect32(copy, rect);
  EXPECT_EQ(copy, rect);
}

}  // namespace
}  // namespace veltr
