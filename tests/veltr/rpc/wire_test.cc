/*
 * Pins down the bytes that pass through the broker's pipe, layer by layer. Arguments are
 * serialized into a frame, the parser takes frames apart again in pieces of any length, and
 * records match the parsed values against a shape. One list with all argument forms and its exact
 * bytes serve both directions, so writer and parser cannot agree on a common mistake. The last
 * test covers the separator-based lists that are carried inside string values.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <tuple>

#include "rpc/frame.h"
#include "rpc/parser.h"
#include "rpc/pipe_lists.h"
#include "rpc/record.h"
#include "tests/support/frames.h"

namespace veltr {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
using namespace test;
using testing::ElementsAre;

// Builds a new list at each call, because serializing an argument takes its text away. The texts
// include one that fills a word exactly, some with a zero inside, and a blob that is empty but not
// null, which has another tag than the null one.
std::vector<RpcArgument> OneOfEachForm() {
  return {RpcArgument(0xFFFFFFFEU, RPC_ARG_INT32_3),
          RpcArgument(uint8_t{0xAB}),
          RpcArgument(uint16_t{0xABCD}),
          RpcArgument(uint64_t{0x1122334455667788}),
          RpcArgument(static_cast<const char*>(nullptr)),
          RpcArgument(static_cast<const char16_t*>(nullptr)),
          RpcArgument(RpcBlob()),
          RpcArgument("abcdefgh"),
          RpcArgument("abcdefg\0i"s),
          RpcArgument(u"ab"),
          RpcArgument(u"abc\0e"s),
          RpcArgument(RpcBlob{0, ""})};
}

// clang-format off
const std::string kOneOfEachForm = BytesOf({
    kKrom, 70, 12, 36,
    3, 5, 6, 7, 8, 9, 10,
    0x40000016, 0x40000017, 0xFFFFFFFF80000018, 0xFFFFFFFF80000019, 0x4000001A,
    kMork,
    0xFFFFFFFE, 0xAB, 0xABCD, 0x1122334455667788, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
    8, 0x6867666564636261,
    9, 0x0067666564636261, 0x69,
    2, 0x0000000000620061,
    5, 0x0000006300620061, 0x65,
    0,
    kBang});
// clang-format on

TEST(Frame, IsExactToTheByte) {
  RpcFrame frame;
  frame.Begin(1, 1);
  frame.AddBytes(RPC_ARG_STRING, std::string(500, '\xFF'));  // None of it may stay in the padding.

  std::vector<RpcArgument> arguments = OneOfEachForm();
  frame.Begin(70, arguments.size());
  for (RpcArgument& argument : arguments) {
    ASSERT_TRUE(RpcSerializeArgument(frame, argument));
    // The text has moved into the frame, so an argument can be serialized only once.
    EXPECT_TRUE(argument.bytes.empty() && argument.wide.empty());
  }
  ASSERT_TRUE(frame.Finish());
  // The 36 words are 4 for the header, 12 tags, the middle magic, 18 for the values and the last
  // magic. Text is filled up with zeros to whole words: 9 bytes take two.
  EXPECT_EQ(frame.Bytes(), kOneOfEachForm);
  EXPECT_EQ(frame.Bytes().substr(0, 4), "KROM");
}

TEST(Frame, IsNotBuiltWhenNoParserWouldTakeIt) {
  RpcFrame frame;
  // These numbers lie just outside the two ranges of tags, 1 to 10 and 22 to 26.
  for (const uint32_t tag : {0, 11, 21, 27}) {
    RpcArgument argument(static_cast<RpcTag>(tag));
    frame.Begin(6, 1);
    // Both calls have to fail: the value is refused, and the frame then lacks the one value that
    // Begin announced.
    EXPECT_FALSE(RpcSerializeArgument(frame, argument) || frame.Finish()) << tag;
  }
  frame.Begin(6, RPC_MAX_ARGS + 1);
  EXPECT_FALSE(frame.AddScalar(RPC_ARG_INT32_2, 0) || frame.Finish());

  // A frame with one string needs 8 words besides its text: 4 for the header, then the tag, the
  // middle magic, the length and the last magic. One byte above the remaining room starts another
  // word.
  const std::string tooLong((RPC_MAX_FRAME_WORDS - 8) * 8 + 1, 'x');
  frame.Begin(6, 1);
  EXPECT_FALSE(frame.AddBytes(RPC_ARG_STRING, tooLong));
  // The refused text has left no trace in the frame, so the shorter one can still take the
  // announced place.
  EXPECT_TRUE(frame.AddBytes(RPC_ARG_STRING, std::string_view(tooLong).substr(1)) &&
              frame.Finish());
  RpcMessageParser parser;
  parser.Feed(frame.Bytes());
  // The largest frame that can be built is also one that the parser takes.
  EXPECT_EQ(parser.State(), RPC_STATE_DONE);
}

TEST(Argument, ScalarSettersClearTheLowHalfAndKeepTheHighOne) {
  // The narrow setters clear the whole low half and not just their own width: after setting
  // 0xABCD, bits 16 to 31 are 0 as well.
  const std::pair<std::function<void(RpcArgument&)>, uint64_t> cases[] = {
      {[](RpcArgument& value) { value.SetScalar32(0xFFFFFFFE); }, 0x11223344FFFFFFFE},
      {[](RpcArgument& value) { value.SetScalar16(0xABCD); }, 0x112233440000ABCD},
      {[](RpcArgument& value) { value.SetScalar8(0xAB); }, 0x11223344000000AB},
  };
  for (const auto& [set, expected] : cases) {
    RpcArgument value(uint64_t{0x1122334455667788});
    set(value);
    EXPECT_EQ(value.scalar, expected);
    // Setting a narrower value does not change the tag, so the argument would still be sent as 64
    // bits.
    EXPECT_EQ(value.tag, RPC_ARG_INT64);
  }
}

TEST(Argument, ATypedGetterThrowsTheTagThatItWanted) {
  RpcArgument wide(uint64_t{0x1122334455667788});
  EXPECT_EQ(RpcArgument(9, RPC_ARG_INT32_4).GetInt32(), 9U);
  try {
    // The getter throws a plain int, the tag 4 that it accepts. A handler for std::exception would
    // not catch it.
    wide.GetInt32();
    ADD_FAILURE();
  } catch (int tag) {
    EXPECT_EQ(tag, 4);
  }
}

TEST(Parser, ReadsAFrameHoweverItIsSplit) {
  const std::vector<RpcArgument> expected = OneOfEachForm();
  RpcMessageParser parser;
  // Starts with an empty first piece and moves the cut byte by byte, so it falls inside each word
  // once. A finished parser has to be reset before the next frame.
  for (size_t split = 0; split < kOneOfEachForm.size(); ++split, parser.Reset()) {
    ASSERT_TRUE(parser.Feed(kOneOfEachForm.substr(0, split)));
    // Feed answers true while it needs more bytes. False means that it has stopped, either with a
    // message or with a fault, so the state has to be checked as well.
    ASSERT_FALSE(parser.Feed(kOneOfEachForm.substr(split)));
    ASSERT_EQ(parser.State(), RPC_STATE_DONE);
    const RpcMessage& message = parser.Message();
    ASSERT_EQ(message.methodId, 70);
    ASSERT_EQ(message.count, expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      const RpcArgument& value = message.values[i];
      ASSERT_TRUE(
          std::tie(value.tag, value.scalar, value.bytes, value.wide) ==
          std::tie(expected[i].tag, expected[i].scalar, expected[i].bytes, expected[i].wide))
          << i;
    }
  }
}

TEST(Parser, KeepsOnlyWhatATagHoldsAndGoesOnToTheNextFrame) {
  constexpr uint64_t kHigh = 0xDEADBEEF00000000;
  RpcMessageParser parser;
  // The upper halves of the id, the tags, the lengths and the 32-bit number are ignored, and tag 5
  // keeps one byte, so 0x1FF becomes 0xFF. The two texts have length 3 with a zero in the middle
  // and these tags end at the first zero, which leaves "a".
  ASSERT_FALSE(parser.Feed(Frame(kHigh | 7, {kHigh | 2, 5, 0x40000016, 0x80000018},
                                 {kHigh | 9, 0x1FF, kHigh | 3, 0x620061, 3, 0x006200000061}) +
                           Frame(9, {2}, {1})));
  const RpcMessage& message = parser.Message();
  EXPECT_EQ(message.methodId, 7);
  EXPECT_EQ(message.values[0].scalar, 9U);
  EXPECT_EQ(message.values[1].scalar, 0xFFU);
  EXPECT_EQ(message.values[2].bytes, "a");
  EXPECT_TRUE(message.values[3].wide == u"a");
  // The second frame is already in the parser, but it is not read until the finished message has
  // been given up by a reset.
  EXPECT_EQ(parser.Step(), RPC_STEP_MALFORMED);

  parser.Reset();
  // Feed without bytes goes on with what was left over, so Reset must not throw away unread input.
  // The reference to the message stays valid and now shows the second frame.
  ASSERT_FALSE(parser.Feed());
  EXPECT_EQ(parser.State(), RPC_STATE_DONE);
  EXPECT_EQ(message.methodId, 9);
}

TEST(Parser, RefusesWhatIsNoFrame) {
  // A frame with one number has exactly 8 words, and most rows change one thing in it. The wide
  // count 0x80000000 stands for twice as many bytes, which is 0 in 32 bits and would slip through
  // a check of the product.
  const std::pair<const char*, std::string> cases[] = {
      {"first magic", BytesOf({kBang, 6, 1, 8})},
      {"negative id", BytesOf({kKrom, 0x80000000, 1, 8})},
      {"no values", BytesOf({kKrom, 6, 0, 8})},
      {"21 values", BytesOf({kKrom, 6, 21, 100})},
      {"101 values", BytesOf({kKrom, 6, 101, 1000})},
      {"total within the header", BytesOf({kKrom, 6, 1, 3})},
      {"total too small for the values", BytesOf({kKrom, 6, 2, 9})},
      {"total beyond the limit", BytesOf({kKrom, 6, 1, 0x800001})},
      {"middle magic", BytesOf({kKrom, 6, 1, 8, 2, kBang})},
      {"last magic", BytesOf({kKrom, 6, 1, 8, 2, kMork, 0, kMork})},
      {"total too large", BytesOf({kKrom, 6, 1, 9, 2, kMork, 0, kBang, kBang})},
      {"total too small", BytesOf({kKrom, 6, 1, 8, kStringType, kMork, 1, 'a', kBang})},
      {"tag 0", Frame(6, {0}, {0})},
      {"tag 11", Frame(6, {11}, {0})},
      {"string without its flag", Frame(6, {23}, {0})},
      {"wide tag with the bytes flag", Frame(6, {0x40000018}, {0})},
      {"both flags", Frame(6, {0xC0000017}, {0})},
      {"negative count", Frame(6, {kStringType}, {0xFFFFFFFF, 0})},
      {"wide count that doubles to 0", Frame(6, {0x80000019}, {0x80000000})},
      {"count into the next frame", Frame(6, {kStringType}, {64}) + Frame(6, {2}, {0})},
      {"string that swallows the next value", Frame(6, {kStringType, 2}, {16, 0})},
  };
  for (const auto& [fault, bytes] : cases) {
    RpcMessageParser parser;
    EXPECT_FALSE(parser.Feed(bytes)) << fault;
    // A correct frame after the fault does not revive the parser, since nothing shows where a new
    // frame would begin.
    EXPECT_FALSE(parser.Feed(Frame(6, {2}, {0}))) << fault;
    EXPECT_NE(parser.State(), RPC_STATE_DONE) << fault;
  }
}

TEST(Record, TakesEachTagThatItCanHoldAndNoOther) {
  struct Case {
    RpcTag field;
    RpcArgument received;
    std::optional<std::tuple<uint64_t, std::string_view, std::u16string_view>> taken;
  };
  // A null string or blob is taken as empty, but a null wide string is refused. The last two rows
  // are refused although the tags agree, because a record cannot have fields of these types.
  const Case cases[] = {
      {RPC_ARG_INT32_2, RpcArgument(7U, RPC_ARG_INT32_2), {{7, "", u""}}},
      {RPC_ARG_INT64, RpcArgument(uint64_t{0x1122334455667788}), {{0x1122334455667788, "", u""}}},
      {RPC_ARG_STRING, RpcArgument("ab\0d"s), {{0, "ab\0d"sv, u""}}},
      {RPC_ARG_STRING, RpcArgument(static_cast<const char*>(nullptr)), {{0, "", u""}}},
      {RPC_ARG_BLOB, RpcArgument(RpcBlob()), {{0, "", u""}}},
      {RPC_ARG_WSTRING, RpcArgument(u"abc\0e"s), {{0, "", u"abc\0e"sv}}},
      {RPC_ARG_WSTRING, RpcArgument(static_cast<const char16_t*>(nullptr)), std::nullopt},
      {RPC_ARG_WSTRING, RpcArgument(u"ab"), std::nullopt},
      {RPC_ARG_WSTRING, RpcArgument("ab"s), std::nullopt},
      {RPC_ARG_STRING, RpcArgument(u"ab"s), std::nullopt},
      {RPC_ARG_UINT8, RpcArgument(uint8_t{1}), std::nullopt},
      {RPC_ARG_CSTRING, RpcArgument("ab"), std::nullopt},
  };
  for (const Case& item : cases) {
    // Starting from 99 shows whether a text that is taken also sets the number back to 0.
    RpcValue value(uint32_t{99});
    const bool taken = RpcConvertArgument(item.field, item.received, value);
    EXPECT_EQ(taken, item.taken.has_value()) << &item - cases;
    // The second condition keeps a wrongly accepted value from reading an empty optional.
    if (taken && item.taken) {
      EXPECT_TRUE(std::tie(value.number, value.bytes, value.wide) == *item.taken) << &item - cases;
    }
  }
}

TEST(Record, CarriesAWideStringBothWays) {
  constexpr RpcShape kShape = {{RPC_ARG_INT32_2}, {RPC_ARG_WSTRING}};
  const std::u16string text = u"w\0de\u00E9"s;
  // The value only views the text, which therefore has to outlive the writing of the record.
  const RpcValue values[] = {3U, std::u16string_view(text)};
  RpcFrame frame;
  ASSERT_TRUE(WriteRecord(frame, 9, kShape, values));
  // The length counts characters, not bytes. Four of them fit in a word, so the fifth, 0xE9,
  // starts a second one, and the zero inside the text is kept.
  EXPECT_EQ(frame.Bytes(), Frame(9, {2, 0xFFFFFFFF80000019}, {3, 5, 0x0065006400000077, 0xE9}));

  RpcMessageParser parser;
  ASSERT_FALSE(parser.Feed(frame.Bytes()));
  RpcRecord record;
  ASSERT_EQ(ReadRecord(parser.Message(), kShape, record), RpcMatch::kMatches);
  EXPECT_EQ(record.Number(0), 3U);
  EXPECT_TRUE(record.values[1].wide == text);
}

TEST(PipeLists, HaveTheirExactForms) {
  const std::vector<mipns::MetadataEntry> entries = {{"a", "1=2"}, {"k", ""}};
  EXPECT_EQ(WriteKeyValueList(entries), "a=1=2;k=;");
  // Only the first '=' separates name and value, so "1=2" stays whole. A piece without '=' is left
  // out.
  EXPECT_EQ(ParseKeyValueList("a=1=2;stray;k=;"), entries);

  // A separator inside an element would split it, so it is written as a comma. The change is not
  // undone on reading.
  EXPECT_EQ(WriteStringList({"A", "B;b", "C"}), "A;B,b;C\0"s);
  EXPECT_THAT(ParseStringList("A;B;C\0;D"s), ElementsAre("A", "B", "C"));
  // The view ends before "C" and has no zero at its end, so the parser must stop at the view's
  // length.
  EXPECT_THAT(ParseStringList(std::string_view("A;BC", 3)), ElementsAre("A", "B"));
  EXPECT_TRUE(ParseStringList(WriteStringList({})).empty());

  // The record has no place for the sensitivity, which stays 0. Whatever follows the colour is a
  // child.
  EXPECT_EQ(ParseLabelRecord("id1;;Label;;Desc;;1;;#FF0000;;c1;;c2;;"),
            (LabelInfo{"id1", "Label", "Desc", 1, "#FF0000", 0, {"c1", "c2"}}));
  EXPECT_EQ(ParseLabelRecord({}), LabelInfo());
}

}  // namespace
}  // namespace veltr
