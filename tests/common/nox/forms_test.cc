#include "nox/forms.h"

#include <limits>

#include "host/atoms.h"
#include "nox/fixed_entries.h"
#include "standins/host/documents/sample.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

constexpr QSFixed F(double value) { return static_cast<QSFixed>(value * kFixedOne); }

class Forms : public test::HostTest {
 protected:
  static std::string ContentOf(CNoxObj stream) {
    const UniqueStream reader(stream.OpenStream(NoxStreamMode::kDecoded).Handle());
    return standin::Stream::Of(reader.get()).ReadToEnd();
  }

  static FixedRect BBoxOf(CNoxObj stream) {
    FixedRect rect;
    ReadRectEntry(stream.StreamDict(), Atom_BBox, &rect);
    return rect;
  }

  CNoxObj NewForm(const std::string& content, bool compress = false) const {
    return NewFormStream(document, content.c_str(), 0, nullptr, nullptr, compress);
  }

  const standin::UniqueDocument owner = standin::NewSampleDocument();
  const CNoxDoc document{&owner->Objects()};
};

TEST_F(Forms, IntegersSaturateAndOtherObjectsAreNoNumbers) {
  using Limits = std::numeric_limits<QSFixed>;
  const std::pair<int32_t, QSFixed> cases[] = {
      {-32768, Limits::min()}, {-32767, F(-32767)}, {32767, F(32767)}, {32768, Limits::max()}};
  for (const auto& [integer, fixed] : cases) {
    EXPECT_EQ(NoxNumberToFixed(document.NewInteger(integer, false)), fixed);
  }
  EXPECT_EQ(test::RaisedBy([] { NoxNumberToFixed(CNoxObj()); }), kHostErrBadNumber);
}

TEST_F(Forms, ARectangleIsStoredInPdfOrderAndReadsAsZerosWhenBroken) {
  const CNoxObj dict = document.NewDict(1, false);
  const FixedRect written = {.left = F(1), .top = F(4.5), .right = F(3), .bottom = F(2)};
  WriteRectEntry(document, dict, Atom_BBox, written);
  const CNoxObj array = GetOrCreateArrayEntry(dict, Atom_BBox, false);
  EXPECT_EQ(NoxNumberToFixed(array.ArrayGet(1)), F(2));
  FixedRect read;
  ReadRectEntry(dict, Atom_BBox, &read);
  EXPECT_EQ(read, written);

  array.ArrayPut(3, document.NewBoolean(true, false));
  ReadRectEntry(dict, Atom_BBox, &read);
  EXPECT_EQ(read, FixedRect{});

  EXPECT_EQ(GetOrCreateDictEntry(dict, Atom_BBox, true).GetType(), NoxType::kDict);
  EXPECT_TRUE(dict.DictGet(Atom_BBox).IsIndirect());
}

TEST_F(Forms, OnlyContentBeyondItsThresholdIsCompressed) {
  EXPECT_EQ(NewStreamOrString(document, "abc", 0, 3).GetType(), NoxType::kNull);
  EXPECT_EQ(NewStreamOrString(document, "abc", 3, 3).StringValueAsString(), "abc");
  const CNoxObj stream = NewStreamOrString(document, "abcd", 4, 3);
  EXPECT_EQ(stream.StreamDict().DictGet(Atom_Filter).ArrayGet(0).NameValue(), Atom_FlateDecode);
  EXPECT_EQ(ContentOf(stream), "abcd");

  for (const size_t length : {300, 301}) {
    const CNoxObj form = NewForm(std::string(length, 'q'), /*compress=*/true);
    EXPECT_EQ(form.StreamDict().DictKnown(Atom_Filter), length == 301);
    EXPECT_EQ(ContentOf(form), std::string(length, 'q'));
    EXPECT_EQ(BBoxOf(form), (FixedRect{0, F(100), F(100), 0}));
  }
}

TEST_F(Forms, LinesEndAtTheFirstEmptyOne) {
  const char* const lines[] = {"q", "Q", "", "never", nullptr};
  const auto join = [&](bool newlines) {
    return NewFormStreamFromLines(document, lines, nullptr, nullptr, newlines, false);
  };
  EXPECT_EQ(ContentOf(join(true)), "q\nQ\n");
  EXPECT_EQ(ContentOf(join(false)), "qQ");
  Gate().FailCall("streams.OpenMemory");
  EXPECT_EQ(test::RaisedBy([&] { join(true); }), kHostErrGeneral);
}

TEST_F(Forms, ANewMatrixComesBeforeTheFormsOwn) {
  const CNoxObj stream = NewForm("0 g");
  WriteMatrixEntry(document, stream.StreamDict(), Atom_Matrix, {F(2), 0, 0, F(2), 0, 0});
  const FixedMatrix shift = {F(1), 0, 0, F(1), F(5), 0};
  const FixedRect box = {0, F(7), F(9), 0};

  const CNoxObj form = MakeFormXObject(stream, &shift, &box, /*inPlace=*/false);
  FixedMatrix matrix;
  ReadMatrixEntry(form.StreamDict(), Atom_Matrix, &matrix);
  EXPECT_EQ(matrix.e, F(10));
  EXPECT_EQ(BBoxOf(form), box);
  EXPECT_EQ(form.StreamDict().DictGet(Atom_Subtype).NameValue(), Atom_Form);
  EXPECT_FALSE(stream.StreamDict().DictKnown(Atom_Subtype));
  EXPECT_TRUE(MakeFormXObject(stream, nullptr, nullptr, /*inPlace=*/true).Equal(stream));
}

TEST_F(Forms, AWrapperDrawsItsForm) {
  const CNoxObj form = NewForm("0 g");
  const FixedMatrix matrix = {F(0.5), 0, 0, F(-1), F(10), F(2.25)};
  const CNoxObj wrapper = NewFormWrapper(form, &matrix, nullptr);
  EXPECT_EQ(ContentOf(wrapper), "q 0.5 0 0 -1 10 2.25 cm /FRM Do Q");
  const CNoxObj resources = wrapper.StreamDict().DictGet(Atom_Resources);
  EXPECT_TRUE(resources.DictGet(Atom_XObject).DictGet(Atom_FRM).Equal(form));
  EXPECT_EQ(ContentOf(NewFormWrapper(form, nullptr, nullptr)), "/FRM Do");
}

}  // namespace
}  // namespace veltr
