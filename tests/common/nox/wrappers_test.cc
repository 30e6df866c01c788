#include "host/atoms.h"
#include "host/tables.h"
#include "nox/nox_doc.h"
#include "nox/nox_obj.h"
#include "standins/host/documents/sample.h"
#include "standins/host/values/dates.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using namespace std::string_literals;

class NoxWrappers : public test::HostTest {
 protected:
  static std::string Bytes(CNoxObj string) {
    uint32_t length = 0;
    const char* bytes = string.StringValue(&length);
    return {bytes, length};
  }

  standin::UniqueDocument document = standin::NewSampleDocument();
  CNoxDoc doc{&document->Objects()};
};

TEST_F(NoxWrappers, ObjectsKeepTheirValuesInDictionariesAndArrays) {
  const CNoxObj array = doc.NewArray(3, /*indirect=*/false);
  array.ArrayPut(0, doc.NewBoolean(true, /*indirect=*/false));
  array.ArrayPut(1, doc.NewInteger(-7, /*indirect=*/false));
  array.ArrayPut(2, doc.NewName(Atom_Form, /*indirect=*/false));
  const CNoxObj dict = doc.NewDict(2, /*indirect=*/true);
  dict.DictPut(Atom_CF, array);
  dict.DictPut(Atom_V, doc.NewInteger64(4, /*indirect=*/false));

  const CNoxObj found = dict.DictGet(Atom_CF);
  EXPECT_TRUE(found.Equal(array) && dict.IsIndirect() && !found.IsIndirect());
  EXPECT_EQ(found.ArrayLength(), 3);
  EXPECT_TRUE(found.ArrayGet(0).BooleanValue() && !found.ArrayGet(0).IsIndirect());
  EXPECT_EQ(found.ArrayGet(1).IntegerValue(), -7);
  EXPECT_EQ(found.ArrayGet(2).NameValue(), Atom_Form);
  EXPECT_EQ(dict.DictGet(Atom_V).IntegerValue(), 4);
  EXPECT_TRUE(dict.DictKnown(Atom_V) && !dict.DictKnown(Atom_Type));
  EXPECT_TRUE(dict.DictGet(Atom_Type).Equal(CNoxObj()));
  EXPECT_EQ(test::RaisedBy([&] { array.DictGet(Atom_V); }), kHostErrWrongType);

  CNoxObj doomed = doc.NewInteger(1, /*indirect=*/true);
  doomed.Destroy();
  EXPECT_EQ(doomed.GetType(), NoxType::kNull);
}

TEST_F(NoxWrappers, StringsKeepTheirZeroBytes) {
  const std::string marked = "\xFE\xFF\0A\x04\x16"s;
  const CNoxObj string = doc.NewStringFromCString((marked + '\0').c_str(), false, kNoxStringHex);
  EXPECT_EQ(Bytes(string), marked);
  EXPECT_TRUE(string.Handle()->As<NoxObjRec::String>().hex);
  EXPECT_EQ(string.StringValueAsString(), "\xFE\xFF");
  const UniqueText text = string.StringToText();
  EXPECT_EQ(TextToUtf8(text.get()), "A\xD0\x96");

  Gate().StartTrace();
  EXPECT_EQ(Bytes(doc.NewStringFromText(text.get(), false, kNoxStringLiteral)), marked);
  for (const std::string& call : Gate().Trace()) EXPECT_FALSE(call.ends_with("SetStringForm"));

  Gate().FailCall("texts.FromSizedPdfText");
  EXPECT_EQ(string.StringToText(), nullptr);
  EXPECT_EQ(doc.NewStringFromText(nullptr, false, kNoxStringLiteral).StringToText(), nullptr);
}

TEST_F(NoxWrappers, AnotherTypeHasNoString) {
  const CNoxObj name = doc.NewName(Atom_Form, false);
  uint32_t length = 9;
  EXPECT_EQ(name.StringValue(&length), nullptr);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(name.StringValueAsString(), "");
  EXPECT_EQ(name.StringToText(), nullptr);
}

TEST_F(NoxWrappers, ADateStringIsOfTheGivenTimeOrOfNow) {
  QSDateRec date{1'000'000'000};
  EXPECT_EQ(Bytes(doc.NewDateString(&date, false)), "D:20010909014640Z");
  EXPECT_GT(Bytes(doc.NewDateString(nullptr, false)), "D:2020");
  Gate().FailCall("dates.ToString");
  EXPECT_TRUE(test::RaisedBy([&] { doc.NewDateString(nullptr, false); }));
}

TEST_F(NoxWrappers, AStreamObjectHoldsItsSliceOfTheSource) {
  CQSStream source("0123456789", 10);
  const CNoxObj stream = doc.NewStream(source, CNoxObj(), CNoxObj(), 4, false, 3);
  source.Close();
  EXPECT_EQ(stream.StreamLength(), 4);
  EXPECT_EQ(stream.StreamDict().GetType(), NoxType::kDict);

  CQSStream reader = stream.OpenStream(NoxStreamMode::kDecoded);
  char buffer[8] = {};
  EXPECT_EQ(reader.Read(buffer, 2, 3), 2u);
  EXPECT_STREQ(buffer, "3456");
  reader.Close();
  reader.Close();
  EXPECT_EQ(reader.Read(buffer, 1, 1), 0u);

  stream.Handle()->As<NoxObjRec::Stream>().dict->value = true;
  EXPECT_EQ(test::RaisedBy([&] { stream.StreamDict(); }), kHostErrWrongType);
}

TEST_F(NoxWrappers, ADocumentKnowsItsModelAndCreatesOnlyWhenEmpty) {
  EXPECT_EQ(doc.FirstDocObject().Handle(), &document->Objects().Root());
  EXPECT_EQ(doc.SecondDocObject().Handle(), &document->Objects().Info());
  CNoxDoc same(doc.FirstDocObject());
  same.Create(0);
  EXPECT_EQ(same.GetPDDoc(), document.get());
  Gate().FailCall("documents.FromNoxDoc");
  EXPECT_EQ(same.GetPDDoc(), nullptr);

  CNoxDoc scratch;
  scratch.Create(0);
  EXPECT_EQ(CNoxDoc(scratch.NewDict(0, true)).Handle(), scratch.Handle());
  scratch.Close();
  scratch.Close();
}

TEST_F(NoxWrappers, CountsRevisionsWithoutTheOffsetsThatRise) {
  document->Objects().revisionEnds = {900, 500, 700, 600, 100};
  const std::pair<int64_t, int32_t> cases[] = {{0, 4},   {-5, 4},  {900, 4},  {499, 3},
                                               {701, 2}, {101, 1}, {102, -1}, {INT64_MAX, -1}};
  for (const auto& [target, count] : cases) EXPECT_EQ(doc.CountEnumerated(target), count) << target;
  EXPECT_EQ(CNoxDoc().CountEnumerated(0), -1);
}

TEST_F(NoxWrappers, TheForwardFindsNothingBeforeItsTableIsImported) {
  const char16_t* units = u"abc";
  EXPECT_EQ(CoreToolForward(units, 3, u"bc", 2), units + 1);
  gCoreToolHFT = nullptr;
  EXPECT_EQ(CoreToolForward(units, 3, u"bc", 2), nullptr);
}

}  // namespace
}  // namespace veltr
