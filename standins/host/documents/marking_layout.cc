#include "standins/host/documents/marking_layout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include "standins/host/documents/syntax.h"
#include "standins/host/values/charsets.h"

namespace standin {
namespace {

// In points.
constexpr double kSideMargin = 36;
constexpr double kEdgeMargin = 20;
constexpr double kLineFontSize = 10;
constexpr uint32_t kMaxFontSize = 1000;
// As shares of the page, for the small ones.
constexpr double kMaxMarginShare = 0.06;
constexpr double kMaxLineShare = 0.08;
constexpr double kWatermarkShare = 0.8;
// As a share of the font size.
constexpr double kCapHeight = 0.7;

// The advance of the characters from the blank to the tilde, in thousandths of the font size.
using Widths = std::array<uint16_t, '~' - ' ' + 1>;
constexpr Widths kHelveticaWidths = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};
constexpr Widths kTimesWidths = {
    250, 333, 408, 500, 500, 833, 778, 180, 333, 333, 500, 564, 250, 333, 250, 278, 500, 500, 500,
    500, 500, 500, 500, 500, 500, 500, 278, 278, 564, 564, 564, 444, 921, 722, 667, 667, 722, 611,
    556, 722, 722, 333, 389, 722, 611, 889, 722, 722, 556, 722, 667, 556, 611, 722, 722, 944, 722,
    722, 611, 333, 278, 333, 469, 500, 333, 444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500,
    278, 778, 500, 500, 500, 500, 333, 389, 278, 500, 500, 722, 500, 500, 444, 480, 200, 480, 541};

struct Font {
  std::string_view family;  // What a font's name begins with.
  std::string_view baseFont;
  const Widths* widths;
  uint16_t otherWidth;
};

constexpr Font kFonts[] = {
    {"Times", "Times-Roman", &kTimesWidths, 500},
    {"Courier", "Courier", nullptr, 600},
    {"", "Helvetica", &kHelveticaWidths, 556},
};

const Font& FontFor(std::string_view name) {
  return *std::find_if(std::begin(kFonts), std::end(kFonts),
                       [&](const Font& font) { return name.starts_with(font.family); });
}

// At font size 1, and never 0.
double WidthOf(std::string_view text, const Font& font) {
  constexpr double kUnitsPerEm = 1000;
  double width = 0;
  for (const char c : text) {
    width += font.widths && c >= ' ' && c <= '~' ? (*font.widths)[c - ' '] : font.otherWidth;
  }
  return std::max(width, 1.0) / kUnitsPerEm;
}

std::string OneLine(const std::string& utf8) {
  std::u16string units = FromUtf8(utf8);
  std::replace_if(
      units.begin(), units.end(), [](char16_t unit) { return unit < u' '; }, u' ');
  return ToCharset(units, kCharsetAnsi).bytes;
}

std::string Operation(std::initializer_list<double> operands, std::string_view name) {
  std::string text;
  for (const double operand : operands) text += FormatReal(operand) + " ";
  return text.append(name) + "\n";
}

// Black, unless `color` is "RRGGBB".
std::string SetFillColor(std::string_view color) {
  constexpr size_t kDigits = 6;
  uint32_t rgb = 0;
  const char* end = color.data() + color.size();
  if (color.size() != kDigits || std::from_chars(color.data(), end, rgb, 16).ptr != end) rgb = 0;
  const auto channel = [&](int shift) { return (rgb >> shift & 0xFF) / 255.0; };
  return Operation({channel(16), channel(8), channel(0)}, "rg");
}

struct Box {
  double left, bottom, right, top;

  bool IsEmpty() const { return right <= left || top <= bottom; }
};

// Empty for anything but a rectangle.
Box BoxOf(NoxObjRec& object) {
  const auto* array = object.If<NoxObjRec::Array>();
  if (!array || array->size() < 4) return {};
  const auto at = [&](size_t index) { return (*array)[index]->Number().value_or(0); };
  return {std::min(at(0), at(2)), std::min(at(1), at(3)), std::max(at(0), at(2)),
          std::max(at(1), at(3))};
}

Box VisibleBox(const Page& page) {
  constexpr Box kLetter = {0, 0, 612, 792};
  Box media = BoxOf(*page.mediaBox);
  if (media.IsEmpty()) media = kLetter;
  const Box crop = BoxOf(*page.cropBox);
  const Box both = {std::max(media.left, crop.left), std::max(media.bottom, crop.bottom),
                    std::min(media.right, crop.right), std::min(media.top, crop.top)};
  return both.IsEmpty() ? media : both;
}

// The page as it is displayed: upright, in points, from its lower left corner.
struct Canvas {
  double width;
  double height;
  std::string transform;  // The operator that sets up those coordinates.
};

Canvas CanvasOf(const Page& page) {
  const Box box = VisibleBox(page);
  double unit = page.dict->Get("UserUnit").Number().value_or(1);
  if (unit <= 0) unit = 1;
  const double across = (box.right - box.left) * unit;
  const double up = (box.top - box.bottom) * unit;
  const double s = 1 / unit;

  const double degrees = std::fmod(page.rotate->Number().value_or(0), 360);
  switch (static_cast<int>(degrees < 0 ? degrees + 360 : degrees)) {
    case 90: return {up, across, Operation({0, s, -s, 0, box.right, box.bottom}, "cm")};
    case 180: return {across, up, Operation({-s, 0, 0, -s, box.right, box.top}, "cm")};
    case 270: return {up, across, Operation({0, -s, s, 0, box.left, box.top}, "cm")};
    default: return {across, up, Operation({s, 0, 0, s, box.left, box.bottom}, "cm")};
  }
}

struct Placement {
  double fontSize;
  double x, y;  // Where the baseline starts.
  double angle = 0;
};

double WantedSize(const Marking& marking, double otherwise) {
  return marking.fontSize > 0 && marking.fontSize <= kMaxFontSize ? marking.fontSize : otherwise;
}

Placement PlaceLine(bool atTop, const Marking& marking, const Canvas& canvas, double textWidth) {
  const double side = std::min(kSideMargin, canvas.width * kMaxMarginShare);
  const double edge = std::min(kEdgeMargin, canvas.height * kMaxMarginShare);
  const double room = canvas.width - 2 * side;
  const double size = std::min(
      {WantedSize(marking, kLineFontSize), room / textWidth, canvas.height * kMaxLineShare});

  double indent = room - size * textWidth;
  if (marking.placement == kMarkingLeft) indent = 0;
  if (marking.placement != kMarkingRight) indent /= 2;
  return {size, side + indent, atTop ? canvas.height - edge - size * kCapHeight : edge};
}

// Centred, and no larger than lets the turned text lie within the page.
Placement PlaceWatermark(const Marking& marking, const Canvas& canvas, double textWidth) {
  const double angle =
      marking.placement == kMarkingHorizontal ? 0 : std::atan2(canvas.height, canvas.width);
  const double cos = std::cos(angle);
  const double sin = std::sin(angle);
  const double fitting = kWatermarkShare * std::min(canvas.width / (textWidth * cos + sin),
                                                    canvas.height / (textWidth * sin + cos));
  const double size = std::min(WantedSize(marking, fitting), fitting);
  return {size, (canvas.width - size * (textWidth * cos - kCapHeight * sin)) / 2,
          (canvas.height - size * (textWidth * sin + kCapHeight * cos)) / 2, angle};
}

}  // namespace

std::string_view StandardFontFor(std::string_view fontName) { return FontFor(fontName).baseFont; }

std::string DrawMarking(MarkingKind kind, const Marking& marking, const Page& page,
                        std::string_view fontResource) {
  const std::string text = OneLine(marking.text);
  const double width = WidthOf(text, FontFor(marking.fontName));
  const Canvas canvas = CanvasOf(page);
  const Placement at = kind == MarkingKind::kWatermark
                           ? PlaceWatermark(marking, canvas, width)
                           : PlaceLine(kind == MarkingKind::kHeader, marking, canvas, width);
  const double cos = std::cos(at.angle);
  const double sin = std::sin(at.angle);
  return canvas.transform + SetFillColor(marking.color) + "BT\n" + NameSyntax(fontResource) + " " +
         Operation({at.fontSize}, "Tf") + Operation({cos, sin, -sin, cos, at.x, at.y}, "Tm") +
         StringSyntax(text) + " Tj\nET\n";
}

}  // namespace standin
