/*
 * Tests a cabinet, which keeps typed values under text keys or indexes, the hexadecimal form of
 * bytes, and the conversion of cabinets to PDF objects and back. Mixed supplies a cabinet to both
 * the storage tests and the round trips. The conversion tests share a fixture with a sample
 * document, in which they build the objects to convert. Some of them have Gate() fail a chosen
 * host call, either to see that the error reaches the caller, or as a tripwire that a converter
 * within its limits does not touch.
 */
#include "cabinet/cabinet.h"

#include "cabinet/cab_nox.h"
#include "cabinet/hex.h"
#include "host/atoms.h"
#include "standins/host/documents/sample.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using namespace std::string_literals;

using Cabinet = test::HostTest;

TextWrapper Text(std::string_view utf8) { return TextWrapper(TextFromUtf8(utf8).get()); }

// Goes by the reported length, so zero bytes survive into the result. A null pointer becomes
// "(none)", which keeps it apart from an empty value.
std::string BinaryAt(const CCabinet& cabinet, const char* key) {
  uint32_t length = 0;
  const void* bytes = cabinet.GetBinary(key, &length);
  return bytes ? std::string(static_cast<const char*>(bytes), length) : "(none)";
}

// A value of each type that has a PDF form and comes back from it unchanged.
CCabinet Mixed() {
  // The keys "0" and 1 leave no gap, so this list can become an array, while the named keys of the
  // outer cabinet make it a dictionary.
  CCabinet list;
  list.PutInt("0", 5);
  list.PutText(1, TextFromUtf8("Ωmega"));
  CCabinet cabinet;
  cabinet.PutBool("bool", true);
  cabinet.PutAtom("atom", Atom_Form);
  cabinet.PutReal("real", -1.25);
  // A null string still counts as an entry: the five here and two more make the seven keys that a
  // test below expects.
  cabinet.PutString("null", nullptr);
  cabinet.PutCabinet("list", UniqueCabinet(list.Forget()));
  return cabinet;
}

TEST_F(Cabinet, WithoutACabinetOrAKeyEverythingIsItsFallback) {
  CCabinet cabinet;
  cabinet.PutInt(nullptr, 1);
  cabinet.RemoveKey("key");
  cabinet.MakeEmpty(/*create=*/false);
  EXPECT_TRUE(cabinet.IsEqual(nullptr));
  // The first round asks a wrapper without a cabinet, the second an empty cabinet made by
  // EnsureCabinet; both must give the same answers.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(cabinet.GetInt("key", 7), 7);
    EXPECT_EQ(cabinet.GetString("key"), nullptr);
    EXPECT_EQ(cabinet.GetPointer(nullptr), nullptr);
    EXPECT_EQ(BinaryAt(cabinet, "key"), "(none)");
    EXPECT_EQ(cabinet.ValueType(3), CabinetType::kAbsent);
    EXPECT_EQ(cabinet.KeyAtIndex(0, nullptr), nullptr);
    cabinet.EnsureCabinet();
  }
}

TEST_F(Cabinet, KeepsItsValuesInOrderAndACopyIsItsOwn) {
  CCabinet cabinet = Mixed();
  // Too large for 32 bits, so a value cut short on the way would show.
  cabinet.PutInt64("big", int64_t{1} << 40);
  cabinet.PutBinary("bytes", "a\0b", 3);
  EXPECT_TRUE(cabinet.GetBool("bool", false));
  EXPECT_EQ(cabinet.GetAtom("atom", 0), Atom_Form);
  EXPECT_EQ(cabinet.GetReal("real", 0), -1.25);
  EXPECT_EQ(cabinet.GetInt64("big", 0), int64_t{1} << 40);
  EXPECT_EQ(BinaryAt(cabinet, "bytes"), "a\0b"s);
  CabinetType type{};
  EXPECT_STREQ(cabinet.KeyAtIndex(2, &type), "real");
  EXPECT_EQ(type, CabinetType::kReal);

  CCabinet copy = cabinet;
  EXPECT_TRUE(copy.IsEqual(cabinet.Handle()));
  // The copy is both source and target: its cabinet gives way to its own child, which must be read
  // before the parent goes. The original still has its seven keys.
  copy.GetCabinetCopy("list", copy);
  EXPECT_EQ(TextToUtf8(copy.GetText(1)), "Ωmega");
  EXPECT_EQ(cabinet.NumKeys(), 7);
}

TEST_F(Cabinet, ATextListEndsAtAGapOrAfter199Entries) {
  CCabinet cabinet;
  std::vector<TextWrapper> texts;
  cabinet.PutTextList({Text("a"), Text(""), Text("c")});
  // The empty text at index 1 ends the list for the reader, although "c" is stored at index 2.
  EXPECT_TRUE(cabinet.HasIndexKey(2));
  EXPECT_EQ(cabinet.GetTextList(texts), 1);

  cabinet.PutTextList(std::vector(250, Text("x")));
  EXPECT_EQ(cabinet.GetTextList(texts), 199);

  // Index 249 can be read, so all 250 texts were stored and only the reading stops at 199. The
  // single text then replaces the whole list.
  cabinet.PutSingleText(cabinet.GetText(249));
  ASSERT_EQ(cabinet.GetTextList(texts), 1);
  EXPECT_EQ(TextToUtf8(texts[0].text), "x");
}

TEST_F(Cabinet, AZeroSideOfARectangleIsNotStored) {
  CCabinet cabinet;
  CabinetRect rect = {1, 2, 3, 4};
  // Without stored sides, left and top become 0, while right and bottom keep what the caller had
  // in them.
  cabinet.GetRect(rect);
  EXPECT_EQ(std::tuple(rect.left, rect.top, rect.right, rect.bottom), std::tuple(0, 0, 3, 4));

  cabinet.PutRect({9, 9, 9, 9});
  // The zero must also remove the 9 stored before, or left would come back as 9.
  cabinet.PutRect({0, 6, 7, 8});
  EXPECT_FALSE(cabinet.HasKey("left"));
  cabinet.GetRect(rect);
  EXPECT_EQ(std::tuple(rect.left, rect.top, rect.right, rect.bottom), std::tuple(0, 6, 7, 8));
}

TEST(Hex, PadsALoneDigitAndReadsOtherCharactersAsZero) {
  std::string text = "old";
  // Taken in pairs: "aB" is AB, "z1" is 01 as z counts for 0, and the lone "C" is filled up to C0.
  HexToBytes(text, "aBz1C");
  EXPECT_EQ(text, "\xAB\x01\xC0");
  // The literal ends at its zero byte, so the 02 behind it is not converted.
  BytesToHex(text, "\xAB\x01\0\x02");
  EXPECT_EQ(text, "AB01");
}

class CabNox : public test::HostTest {
 protected:
  const standin::UniqueDocument owner = standin::NewSampleDocument();
  // Points into the owner's objects, so the owner has to be declared first: members are built in
  // that order and destroyed in reverse.
  const CNoxDoc document{&owner->Objects()};
  CCabNox converter;
};

TEST_F(CabNox, ACabinetComesBackFromItsObjects) {
  const CCabinet cabinet = Mixed();
  for (const bool arrays : {false, true}) {
    const CNoxObj dict = converter.CabinetToNox(cabinet.Handle(), document, true, arrays);
    EXPECT_EQ(dict.Handle()->Get("list").Type(), arrays ? NoxType::kArray : NoxType::kDict);
    CCabinet back(converter.NoxToCabinet(dict, /*binary=*/false));
    back.PutString("null", nullptr);  // A dictionary need not keep a null entry.
    EXPECT_TRUE(cabinet.IsEqual(back.Handle()));
  }
}

TEST_F(CabNox, OnlyGaplessIndexesMakeAnArray) {
  CCabinet cabinet(NewCabinet());
  const auto convert = [&] {
    return converter.CabinetToNox(cabinet.Handle(), document, true, true);
  };
  EXPECT_EQ(convert().ArrayLength(), 0);
  // Bytes have no place in the array, so the text at index 1 moves up to position 0.
  cabinet.PutBinary("0", "left out", 8);
  cabinet.PutString("1", "text");
  EXPECT_EQ(convert().ArrayGet(0).StringValueAsString(), "text");
  // With 1 and 3 present but not 2, the indexes have a gap, and the result is a dictionary.
  cabinet.PutInt64("3", 1);
  EXPECT_EQ(convert().GetType(), NoxType::kDict);
}

TEST_F(CabNox, StreamsAndStringsUnderListedKeysAreBinary) {
  NoxObjRec& dict = owner->Objects().New(NoxObjRec::Dict{});
  // The string lies one level below the listed key, in an array, and must be binary all the same.
  dict.Put("V", NoxObjRec::Array{}).Append(NoxObjRec::String{"a\0b"s});
  dict.Put("Empty", NoxObjRec::String{});
  dict.Put("Stream", owner->Objects().NewStream("content"));
  // The null atom ends the list of keys.
  const QSAtom binaryKeys[] = {Atom_V, kNullAtom};

  CCabinet cabinet(CCabNox(binaryKeys).NoxToCabinet(CNoxObj(&dict), /*binary=*/false));
  EXPECT_EQ(cabinet.ValueType("Empty"), CabinetType::kText);
  EXPECT_EQ(BinaryAt(cabinet, "Stream"), "content");
  cabinet.GetCabinetCopy("V", cabinet);
  EXPECT_EQ(BinaryAt(cabinet, "0"), "a\0b"s);
}

TEST_F(CabNox, ACycleFailsTheConversion) {
  const CNoxObj dict = document.NewDict(1, /*indirect=*/true);
  dict.DictPut(Atom_V, dict);
  EXPECT_EQ(converter.NoxToCabinet(dict, false), nullptr);
}

TEST_F(CabNox, NestingBeyond256LevelsFailsInBothDirections) {
  CNoxObj dict = document.NewDict(1, /*indirect=*/true);
  // Wraps the current dictionary in a new one: the exchange makes `outer` current and hands over
  // the former one as its entry.
  const auto nest = [&] {
    const CNoxObj outer = document.NewDict(1, /*indirect=*/true);
    outer.DictPut(Atom_V, std::exchange(dict, outer));
  };
  // One dictionary and 255 wrappings make exactly 256 levels, the most that may pass; one more
  // must fail.
  for (int depth = 1; depth < 256; ++depth) nest();
  UniqueCabinet deepest = converter.NoxToCabinet(dict, false);
  ASSERT_NE(deepest, nullptr);
  EXPECT_EQ(converter.CabinetToNox(deepest.get(), document, true, false).GetType(), NoxType::kDict);

  nest();
  EXPECT_EQ(converter.NoxToCabinet(dict, false), nullptr);
  CCabinet tooDeep;
  // Adds level 257 on the cabinet side, where failure shows as a null object and not as a null
  // pointer.
  tooDeep.PutCabinet("V", std::move(deepest));
  EXPECT_EQ(converter.CabinetToNox(tooDeep.Handle(), document, true, false).GetType(),
            NoxType::kNull);
}

// Each level is an indirect dictionary whose two entries name the level below, so the cabinet of n
// levels would hold 2^(n+1) - 2 values, and 2^n copies of the bottom.
NoxObjRec& SharedLevels(NoxDocRec& objects, int levels, NoxObjRec* bottom = nullptr) {
  // Without a bottom of its own, the lowest level is a plain integer.
  NoxObjRec* level = bottom ? bottom : &objects.New(int64_t{1});
  for (int i = 0; i < levels; ++i) {
    NoxObjRec& above = objects.NewIndirect(NoxObjRec::Dict{});
    above.Put("A", *level);
    above.Put("B", *level);
    level = &above;
  }
  return *level;
}

TEST_F(CabNox, ASharedObjectIsCopiedToEachPlaceUntilTheCopiesComeToTooMuch) {
  constexpr uint64_t kMostCopiedValues = 65536;
  // Each dictionary is enumerated once for the value that it becomes, so a converter that keeps to
  // its limit never reaches this call; one that would expand all 40 levels stops here, and fails.
  const auto fuse = [&] { Gate().FailCall("nox.Enumerate", kMostCopiedValues + 2); };

  fuse();
  // Ten levels come to 2^11 - 2 = 2046 values, well within the limit, so each place gets its full
  // copy.
  CCabinet cabinet(converter.NoxToCabinet(CNoxObj(&SharedLevels(owner->Objects(), 10)), false));
  CCabinet a, b;
  cabinet.GetCabinetCopy("A", a);
  cabinet.GetCabinetCopy("B", b);
  EXPECT_EQ(a.NumKeys(), 2);
  EXPECT_TRUE(a.IsEqual(b.Handle()));

  fuse();
  EXPECT_EQ(converter.NoxToCabinet(CNoxObj(&SharedLevels(owner->Objects(), 40)), false), nullptr);
  // Shows that the null above came from the converter's own limit and not from the tripwire.
  EXPECT_FALSE(Gate().HasFailed());
}

// A stream that fifteen levels share would be read 32,768 times. Only its copies count, so 16 MiB
// of them allow this one to be read a few hundred times.
TEST_F(CabNox, AStreamThatIsSharedFailsTheConversionLongBeforeItIsReadAThousandTimes) {
  // 16 MiB of copies hold 256 streams of this size, far fewer than the 1000 openings at which the
  // gate would step in.
  constexpr size_t kStreamSize = 64 * 1024;
  NoxObjRec& stream = owner->Objects().NewStream(std::string(kStreamSize, 's'));
  Gate().FailCall("nox.OpenStream", 1000);
  EXPECT_EQ(converter.NoxToCabinet(CNoxObj(&SharedLevels(owner->Objects(), 15, &stream)), false),
            nullptr);
  EXPECT_FALSE(Gate().HasFailed());

  Gate().StopFailing();
  CCabinet cabinet(
      converter.NoxToCabinet(CNoxObj(&SharedLevels(owner->Objects(), 2, &stream)), false));
  CCabinet level;
  cabinet.GetCabinetCopy("B", level);
  EXPECT_EQ(BinaryAt(level, "A"), std::string(kStreamSize, 's'));
}

// Such as the widths of a font, or a number tree.
TEST_F(CabNox, AnObjectThatNothingElseNamesConvertsWhateverItsSize) {
  // More than the 65,536 values allowed to copies, to show that an object named only once is not
  // held to that limit.
  constexpr int32_t kValues = 200'000;
  NoxObjRec& dict = owner->Objects().New(NoxObjRec::Dict{});
  NoxObjRec& widths = dict.Put("Widths", NoxObjRec::Array{});
  for (int32_t i = 0; i < kValues; ++i) widths.Append(int64_t{i});

  CCabinet cabinet(converter.NoxToCabinet(CNoxObj(&dict), false));
  CCabinet converted;
  cabinet.GetCabinetCopy("Widths", converted);
  EXPECT_EQ(converted.NumKeys(), kValues);
  EXPECT_EQ(converted.GetInt(CabinetKey(kValues - 1).Text(), -1), kValues - 1);
}

TEST_F(CabNox, AHostErrorAtAnyCallFailsTheConversion) {
  const CCabinet cabinet = Mixed();
  // Fails the first host call, then the second, and so on, until a pass has fewer calls than `nth`
  // and converts undisturbed.
  for (uint64_t nth = 1;; ++nth) {
    Gate().FailCall(nth);
    const CNoxObj dict = converter.CabinetToNox(cabinet.Handle(), document, true, true);
    const bool converted = converter.NoxToCabinet(dict, false) != nullptr;
    // Exactly one of the two must hold. It has to be an ASSERT: a conversion that failed without a
    // host error could otherwise keep the loop going forever.
    ASSERT_NE(converted, Gate().HasFailed()) << nth;
    if (converted) break;
  }
}

}  // namespace
}  // namespace veltr
