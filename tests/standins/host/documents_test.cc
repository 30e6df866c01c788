#include <gmock/gmock.h>

#include "host/handles.h"
#include "host/tables.h"
#include "standins/host/core/atoms.h"
#include "standins/host/documents/sample.h"
#include "standins/host/documents/storage.h"
#include "standins/host/documents/stream_content.h"
#include "standins/host/documents/syntax.h"
#include "tests/support/host_test.h"

namespace standin {
namespace {

using test::RaisedBy;

class HostDocumentsTest : public test::HostTest {
 protected:
  const NoxObjectOps& nox = veltr::gNoxHFT->objects;
  const UniqueDocument document = NewSampleDocument();
  NoxDocRec* const objects = &document->Objects();
};

TEST_F(HostDocumentsTest, NumbersKeepTheirValueOrSaturate) {
  for (const QSFixed value : {0, 1, -1, kFixedOne / 3, 100 * kFixedOne, INT32_MAX, INT32_MIN}) {
    EXPECT_EQ(nox.FixedValue(nox.NewFixed(objects, false, value)), value);
  }
  EXPECT_EQ(nox.IntegerValue(nox.NewInteger64(objects, false, INT64_MAX)), INT32_MAX);
  EXPECT_EQ(nox.FixedValue(nox.NewInteger(objects, false, -40'000)), INT32_MIN);
  EXPECT_EQ(nox.FixedValue(&objects->New(NoxObjRec::Real{"+.5"})), kFixedOne / 2);
  EXPECT_EQ(RaisedBy([&] { nox.IntegerValue(nox.Null()); }), kHostErrWrongType);
}

TEST_F(HostDocumentsTest, ObjectsStayInTheirDocumentUnlessTheyAreCopied) {
  const NoxDocumentOps& documents = veltr::gNoxHFT->documents;
  NoxDocRec* const scratch = documents.New(0);
  const QSAtom key = Atoms::Get().Intern("Pages");
  NoxObjRec* const root = documents.GetRoot(objects);
  EXPECT_EQ(RaisedBy([&] { nox.DictPut(documents.GetRoot(scratch), key, root); }),
            kHostErrBadParameter);
  EXPECT_EQ(RaisedBy([&] { nox.Copy(root, scratch, /*deep=*/false); }), kHostErrBadParameter);
  EXPECT_EQ(nox.DictGet(nox.Copy(root, objects, /*deep=*/false), key), nox.DictGet(root, key));

  // A page and its parent refer to each other.
  NoxObjRec* const pages = nox.DictGet(nox.Copy(root, scratch, /*deep=*/true), key);
  EXPECT_EQ(nox.GetDocument(pages), scratch);
  EXPECT_EQ(&nox.ArrayGet(&pages->Get("Kids"), 0)->Get("Parent"), pages);

  EXPECT_EQ(host.Leaks(), "1 Nox documents");
  documents.Close(scratch);
  EXPECT_FALSE(documents.IsValid(scratch));
}

TEST_F(HostDocumentsTest, ANewStreamIsEncodedAsItsAttributesSay) {
  NoxObjRec& attributes = objects->New(NoxObjRec::Dict{});
  attributes.Put("Filter", NoxObjRec::Array{}).Append(NoxObjRec::Name{"FlateDecode"});
  for (const uint32_t size : {0, 0xFFFF, 0x10000}) {
    const std::string bytes = "skip" + std::string(size, 'x') + "rest";
    const veltr::UniqueStream source(
        veltr::gMorvSupportHFT->streams.OpenMemory(bytes.data(), bytes.size()));
    NoxObjRec* stream =
        nox.NewStream(objects, source.get(), 4, true, &attributes, nox.Null(), size);
    const veltr::UniqueStream decoded(nox.OpenStream(stream, NoxStreamMode::kDecoded));
    EXPECT_TRUE(Stream::Of(decoded.get()).ReadToEnd() == std::string(size, 'x')) << size;

    std::string stored = ReadContent(*stream, NoxStreamMode::kAsStored);
    stored[stored.size() / 2] ^= 1;
    stream->As<NoxObjRec::Stream>().data = DataInMemory(stored);
    EXPECT_EQ(TryDecode(*stream), std::nullopt);
  }
}

TEST_F(HostDocumentsTest, SavesAChainTooLongToRecurseInto) {
  NoxObjRec* last = &objects->Root();
  for (int i = 0; i < 50'000; ++i)
    last = &last->Put("Next", objects->NewIndirect(NoxObjRec::Dict{}));
  last->Put("Title", NoxObjRec::String{"The end"});
  EXPECT_EQ(AllContent(*SaveImage(*document)).back(), "The end");
}

TEST_F(HostDocumentsTest, MarkingsGoToTheActiveDocument) {
  const MarkingOps& markings = veltr::gMorvViewUserInterfaceHFT->markings;
  const std::vector<std::string> unmarked = AllContent(*objects);
  UniqueDocument front = NewSampleDocument();
  markings.ShowFooter(veltr::TextFromUtf8("Front").get(), kMarkingRight, nullptr, 9, nullptr);
  EXPECT_EQ(front->markings.at(MarkingKind::kFooter), (Marking{"Front", kMarkingRight, "", 9}));
  EXPECT_FALSE(HasMarking(*document, MarkingKind::kFooter));

  front = OpenImage(SaveImage(*front));
  markings.RemoveHeader();
  EXPECT_TRUE(HasMarking(*front, MarkingKind::kFooter));
  markings.RemoveFooter();
  EXPECT_EQ(AllContent(front->Objects()), unmarked);

  ViewDocRec* const view = front->View();
  front.reset();
  EXPECT_EQ(veltr::gMorvViewHFT->views.GetActive(), document->View());
  EXPECT_EQ(RaisedBy([&] { veltr::gMorvViewHFT->views.GetDocument(view); }), kHostErrBadParameter);
}

TEST(ContentNestingTest, CountsOperatorsAndNothingThatLooksLikeOne) {
  struct Case {
    const char* content;
    size_t strayRestores, openSaves;
  };
  const Case cases[] = {
      {"q q Q", 0, 1},
      {"Q Q q", 2, 1},
      {"q[(a)]TJ q/F 1 Tf Q%q\nQ", 0, 0},
      {"(q (q\\) q) q\\\\) Tj /q gs qq", 0, 0},
      {"BI /W 1 ID q EI\xFF q EI \x80 q \nEI q", 0, 1},
      {"q (never closed Q", 0, 1},
  };
  for (const Case& each : cases) {
    const Nesting nesting = MeasureNesting(each.content);
    EXPECT_EQ(nesting.strayRestores, each.strayRestores) << each.content;
    EXPECT_EQ(nesting.openSaves, each.openSaves) << each.content;
  }
}

}  // namespace
}  // namespace standin
