/*
 * Checks TextWrapper, which holds a host text or none at all, together with the bytes of its last
 * conversion. Text goes out through CopyEncoded and GetEncoded and comes back through SetEncoded,
 * with a kind and an argument that select the form. The tests also cover the wrapper without a
 * text, copying and assignment, failures in the middle of a change, and editing. Queries such as
 * UnitCount, CharAt and Find count UTF-16 units, whereas the offsets of ExtractBetween and
 * NextToken count bytes, two to a unit.
 */
#include "text/text_wrapper.h"

#include <functional>

#include "host/atoms.h"
#include "host/tables.h"
#include "standins/host/documents/sample.h"
#include "standins/host/values/texts.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using namespace std::string_literals;
using TextWrapperTest = test::HostTest;

constexpr auto kUtf8 = static_cast<int32_t>(TextEncoding::kUtf8);

// The record is a local variable, so the wrapper has to hold its own copy once this returns.
TextWrapper Wrap(std::u16string_view units) {
  QSTextRec text{std::u16string(units)};
  return TextWrapper(&text);
}

// Keeps a wrapper that has no text apart from one whose text is empty.
std::u16string Units(const TextWrapper& wrapper) {
  return wrapper.text ? wrapper.text->units : u"(none)";
}

TEST_F(TextWrapperTest, EveryKindGivesItsBytesAndReadsThemBack) {
  // The meaning of the argument depends on the kind. kCharset obeys kCharsetPdfText and writes the
  // euro sign as A0, while the document and interface kinds ignore it and write 80. U+0400 shows
  // the byte order, 04 00 or 00 04, and puts a zero byte inside the text.
  const struct {
    const char16_t* units;
    TextKind kind;
    int32_t argument;
    std::string bytes;
  } cases[] = {
      {u"A\u20AC", TextKind::kPdfText, 0, "A\xA0"},
      {u"A\u0416", TextKind::kPdfText, 0, "\xFE\xFF\0A\x04\x16"s},
      {u"A\u20AC", TextKind::kEncoded, kUtf8, "A\xE2\x82\xAC"},
      {u"A\u0416", TextKind::kEncoded, 1, "\xFE\xFF\0A\x04\x16"s},
      {u"A\u20AC", TextKind::kCharset, kCharsetPdfText, "A\xA0"},
      {u"A\u20AC", TextKind::kDocumentCharset, kCharsetPdfText, "A\x80"},
      {u"A\u20AC", TextKind::kInterfaceCharset, kCharsetPdfText, "A\x80"},
      {u"A\u0400", TextKind::kUnicode, 0, "\0A\x04\0"s},
      {u"A\u0400", TextKind::kUnicode, TextKindEncodingArg(TextKind::kUnicode), "A\0\0\x04"s},
      {u"A\u0400", TextKind::kUnicode, 2, "A\xD0\x80"},
      {u"AB", TextKind::kMarkedUtf16, 0, "\xFE\xFF\0A\0B"s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    TextWrapper wrapper = Wrap(c.units);
    uint32_t length = 0;
    const HeapPtr<char> copy = wrapper.CopyEncoded(&length, c.kind, c.argument);
    // The length leaves out the two zero bytes that end the copy, so they are read in addition.
    EXPECT_EQ(std::string(copy.get(), length + 2), c.bytes + "\0\0"s);
    EXPECT_EQ(wrapper.EncodedLength(c.kind, c.argument), std::ssize(c.bytes));

    const char* bytes = wrapper.GetEncoded(&length, c.kind, c.argument);
    if (c.kind == TextKind::kMarkedUtf16) {
      EXPECT_EQ(bytes, nullptr);
    } else {
      // For kUnicode GetEncoded gives host byte order whatever the argument, unlike CopyEncoded
      // above.
      EXPECT_EQ(std::string(bytes, length), c.kind == TextKind::kUnicode ? "A\0\0\x04"s : c.bytes);
    }

    wrapper.SetEncoded(nullptr, c.kind, c.argument);
    EXPECT_EQ(Units(wrapper), u"");
    // No length is given here, so the end is found from the terminator that CopyEncoded wrote.
    wrapper.SetEncoded(copy.get(), c.kind, c.argument);
    EXPECT_EQ(Units(wrapper), c.units);
    // The bytes after the given size must not be read, hence the extra "more".
    wrapper.SetEncodedSized((c.bytes + "more").data(), c.bytes.size(), c.kind, c.argument);
    EXPECT_EQ(Units(wrapper), c.units);
  }
}

TEST_F(TextWrapperTest, WithoutATextItActsAsEmptyText) {
  TextWrapper none(nullptr);
  // Starts at 7 so that the check below proves that 0 was written.
  uint32_t length = 7;
  EXPECT_EQ(none.GetEncoded(&length, TextKind::kPdfText), nullptr);
  EXPECT_EQ(length, 0u);
  EXPECT_TRUE(none.IsEmpty() && none.IsSingleByte());
  EXPECT_FALSE(none.HostEncodingQuery());
  EXPECT_EQ(none.UnitCount() + none.CharAt(0) + none.ToInt(), 0u);
  EXPECT_EQ(none.ToAtom(), kNullAtom);
  // Even an empty pattern is not found without a text, while a wrapper with a text finds it at 0.
  EXPECT_EQ(none.Find(TextWrapper()), -1);
  none.NormalizeLineEnds();
  none.Replace(Wrap(u"a"), Wrap(u"b"));
  EXPECT_EQ(none.text, nullptr);

  const TextWrapper tail = Wrap(u"tail");
  EXPECT_EQ(Units(none.Append(tail.text)), u"tail");
  // Append made a copy instead of taking over the pointer, so each wrapper can destroy its own
  // text.
  EXPECT_NE(none.text, tail.text);
}

TEST_F(TextWrapperTest, CopiesAreIndependentAndOneConversionIsKept) {
  TextWrapper first = Wrap(u"one");
  first.GetEncoded(nullptr, TextKind::kPdfText);
  EXPECT_STREQ(first.GetEncoded(nullptr, TextKind::kPdfText), "one");
  TextWrapper second(first);
  // The source is the very text that is being extended, and must be read as it was before the
  // call.
  second.Append(second.text);
  EXPECT_EQ(Units(first + second), u"oneoneone");

  // Assigning a wrapper to itself must neither destroy its text nor drop the kept conversion.
  const TextWrapper& alias = first;
  first = alias;
  EXPECT_STREQ(first.cached, "one");
  first = second;
  EXPECT_EQ(Units(first), u"oneone");
  // The kept bytes belonged to the old text, so assigning a different one discards them.
  EXPECT_EQ(first.cached, nullptr);
}

TEST_F(TextWrapperTest, KeepsItsTextWhenAHostCallOrAnAllocationFails) {
  const TextWrapper other = Wrap(u"other");
  const std::function<void(TextWrapper&)> changes[] = {
      [&](TextWrapper& w) { w = other; },
      [](TextWrapper& w) { w.SetEncoded("new", TextKind::kInterfaceCharset); },
      [](TextWrapper& w) { w.AppendSigned32(1); },
      [](TextWrapper& w) { w.TrimWhiteSpace(true); },
      [](TextWrapper& w) { w.GetEncoded(nullptr, TextKind::kPdfText); },
      [](TextWrapper& w) { w.CopyEncoded(nullptr, TextKind::kMarkedUtf16); },
      [](TextWrapper& w) { w.CopyEncoded(nullptr, TextKind::kEncoded, 1); },
  };
  for (const auto& change : changes) {
    for (const bool allocation : {false, true}) {
      // Every change is repeated with the first, second and later call or allocation failing,
      // until a round ends without a failure.
      uint64_t nth = 0;
      do {
        TextWrapper wrapper = Wrap(u" \u0416");
        allocation ? Gate().FailAllocation(++nth) : Gate().FailCall(++nth);
        TryHost([&] { change(wrapper); });
        // Failures are switched off before the check, because building the strings for it
        // allocates too. HasFailed still tells what happened during the change.
        Gate().StopFailing();
        EXPECT_TRUE(!Gate().HasFailed() || Units(wrapper) == u" \u0416") << &change - changes;
      } while (Gate().HasFailed());
    }
  }
}

TEST_F(TextWrapperTest, SetsNothingBeforeTheTableIsThere) {
  TextWrapper wrapper = Wrap(u"old");
  // Version 0 marks the host table as not available, and setting the text then does nothing.
  gQSExtraHFTVersion = 0;
  wrapper.SetEncoded("new", TextKind::kPdfText);
  EXPECT_EQ(Units(wrapper), u"old");
}

TEST_F(TextWrapperTest, IsMadeFromBytesValuesIdsAndObjects) {
  // A single char is read as PDF text, where A0 is the euro sign.
  EXPECT_EQ(Units(TextWrapper('\xA0')), u"\u20AC");
  EXPECT_EQ(Units(TextWrapper(0x1F512u)), u"\U0001F512");
  TextWrapper wrapper(nullptr);
  wrapper.SetFromStringId(static_cast<StringId>(22));
  EXPECT_EQ(Units(wrapper), u"");
  wrapper.SetFromStringId(IDS_PROGMON_STAGE5);
  EXPECT_EQ(Units(wrapper), u"Opening");
  // The length counts bytes, so 4 takes only two of the three units.
  wrapper.SetUTF16(u"abc", 4, UnicodeForm::kUtf16HostOrder);
  EXPECT_EQ(Units(wrapper), u"ab");
  wrapper.SetFromValue('x');
  EXPECT_EQ(Units(wrapper), u"x");

  const auto document = standin::NewSampleDocument();
  NoxDocRec& objects = document->Objects();
  // The same two bytes give three readings: with the flag off the encoding argument is ignored and
  // they are PDF text, as UTF-8 they are one character, and in the document encoding they are two.
  NoxObjRec* string = &objects.New(NoxObjRec::String{"\xC2\xA0"});
  EXPECT_EQ(Units({string, false, kUtf8}), u"\u00C2\u20AC");
  EXPECT_EQ(Units({string, true, kUtf8}), u"\u00A0");
  EXPECT_EQ(Units({string, true, TextWrapper::kDocumentEncoding}), u"\u00C2\u00A0");
  EXPECT_EQ(Units({&objects.New(NoxObjRec::Name{"Name"}), false, 0}), u"Name");
  EXPECT_EQ(Units({&objects.New(true), false, 0}), u"");
  for (const size_t size : {0, 1026, 3000}) {
    EXPECT_EQ(Units({&objects.NewStream(std::string(size, 'x')), false, 0}),
              std::u16string(size, u'x'));
  }
}

TEST_F(TextWrapperTest, AnswersQueriesInUnits) {
  // The pair fills units 1 and 2, which puts b at 3 and the end at 4.
  const TextWrapper wrapper = Wrap(u"a\U0001F512b");
  EXPECT_EQ(wrapper.UnitCount(), 4u);
  EXPECT_EQ(wrapper.CharAt(3), u'b');
  EXPECT_EQ(wrapper.CharAt(5), 0);
  EXPECT_EQ(wrapper.Find(Wrap(u"b")), 3);
  EXPECT_EQ(wrapper.Find(Wrap(u"")), 0);
  EXPECT_EQ(wrapper.Find(Wrap(u"c")), -1);
  EXPECT_FALSE(wrapper.IsSingleByte() || wrapper.HostEncodingQuery());
  EXPECT_TRUE(Wrap(u"\u00E9").IsSingleByte() && Wrap(u"\u00E9").HostEncodingQuery());
  EXPECT_EQ(Wrap(u"Filter").ToAtom(), Atom_Filter);
  // The leading space is skipped and the number stops at the first character that is not a digit.
  // The next value is too large and is held at INT32_MAX.
  EXPECT_EQ(Wrap(u" -42\u0131").ToInt(), -42);
  EXPECT_EQ(Wrap(u"99999999999").ToInt(), INT32_MAX);
}

TEST_F(TextWrapperTest, AppendsNumbersInAnyRadix) {
  const auto appended = [](auto member, auto value, int radix) {
    TextWrapper wrapper = Wrap(u"=");
    (wrapper.*member)(value, radix);
    return Units(wrapper);
  };
  EXPECT_EQ(appended(&TextWrapper::AppendSigned32, INT32_MIN, 10), u"=-2147483648");
  // In radix 16 and 2 a negative number appears as its bit pattern, with a width set by the
  // method's type; the decimal case above has a minus sign.
  EXPECT_EQ(appended(&TextWrapper::AppendSigned32, -1, 16), u"=ffffffff");
  EXPECT_EQ(appended(&TextWrapper::AppendSigned64, -1, 2), u"=" + std::u16string(64, u'1'));
  EXPECT_EQ(appended(&TextWrapper::AppendUnsigned64, UINT64_MAX, 10), u"=18446744073709551615");
  // A radix of 37 is more than digits and letters can express, so nothing is appended.
  EXPECT_EQ(appended(&TextWrapper::AppendUnsigned32, 5u, 37), u"=");
}

TEST_F(TextWrapperTest, EditsInPlace) {
  using W = TextWrapper;
  // \n\r counts as one line end, but \r\r\n\n holds three: \r, \r\n and \n. The digits from U+1368
  // have no zero, so 0 stays as it is while 1 becomes U+1369. Trimming a text of white space only
  // leaves no text at all, and replacing with an absent text deletes.
  const std::tuple<const char16_t*, void (*)(W&), const char16_t*> cases[] = {
      {u"a\rb\nc\r\nd\n\re", [](W& w) { w.NormalizeLineEnds(); }, u"a\r\nb\r\nc\r\nd\r\ne"},
      {u"\r\r\n\n", [](W& w) { w.NormalizeLineEnds(); }, u"\r\n\r\n\r\n"},
      {u"/09:", [](W& w) { w.ConvertDigits(0x30, 0x660); }, u"/\u0660\u0669:"},
      {u"10", [](W& w) { w.ConvertDigits(0x30, 0x1368); }, u"\u13690"},
      {u"\u1368\u1371", [](W& w) { w.ConvertDigits(0x1368, 0x30); }, u"\u13689"},
      {u"12", [](W& w) { w.ConvertDigits(0x30, 0x41); }, u"12"},
      {u" a b\u3000", [](W& w) { w.TrimWhiteSpace(false); }, u"a b"},
      {u" a b\u3000", [](W& w) { w.TrimWhiteSpace(true); }, u"ab"},
      {u" \t", [](W& w) { w.TrimWhiteSpace(false); }, u"(none)"},
      {u"abab", [](W& w) { w.Replace(Wrap(u"ab"), Wrap(u"c")); }, u"cc"},
      {u"abab", [](W& w) { w.ReplaceCharacter('a', W(nullptr)); }, u"bb"},
  };
  for (const auto& [before, edit, after] : cases) {
    TextWrapper wrapper = Wrap(before);
    edit(wrapper);
    EXPECT_EQ(Units(wrapper), after);
  }
}

TEST_F(TextWrapperTest, ExtractsWhatLiesBetweenTwoTexts) {
  // The text has 7 units, so its end is at byte 14. From 0, "<" is at 2, b at 4 and ">" at 6,
  // which makes the next offset 8. An empty start begins at the offset, and an empty or unfound
  // end runs to the end of the text. A failed search returns 0 and clears the output.
  const struct {
    int32_t offset;
    const char16_t* start;
    const char16_t* end;
    const char16_t* found;
    int32_t next;
  } cases[] = {
      {0, u"<", u">", u"b", 8},      {8, u"<", u">", u"cd", 14},   {2, u"", u">", u"<b", 8},
      {0, u"<", u"", u"b><cd", 14},  {0, u"<", u"<", u"b>", 10},   {0, u"d", u">", u"", 14},
      {0, u"[", u">", u"(none)", 0}, {14, u"", u"", u"(none)", 0}, {-2, u"", u"", u"(none)", 0},
  };
  for (const auto& c : cases) {
    TextWrapper out = Wrap(u"old");
    EXPECT_EQ(Wrap(u"a<b><cd").ExtractBetween(c.offset, Wrap(c.start), Wrap(c.end), out), c.next);
    EXPECT_EQ(Units(out), c.found) << &c - cases;
  }
}

TEST_F(TextWrapperTest, SplitsAListAtCommasOutsideQuotes) {
  const TextWrapper list = Wrap(u" a b ,\"c,d\",,e\\,f,g\\");
  int32_t offset = 0;
  TextWrapper token;
  // The quotes protect the comma in c,d and are removed. A backslash drops out together with the
  // comma after it, which gives ef. The first absent token is the empty place between two commas,
  // the second the end of the list.
  for (const char16_t* expected : {u"a b", u"c,d", u"(none)", u"ef", u"g", u"(none)"}) {
    const bool found = list.NextToken(&offset, token);
    EXPECT_EQ(Units(token), expected);
    EXPECT_EQ(found, token.text != nullptr);
  }
  // An empty token and the end both return false, so only the offset, in bytes, tells a caller
  // that the list is finished.
  EXPECT_EQ(static_cast<uint32_t>(offset), 2 * list.UnitCount());
}

}  // namespace
}  // namespace veltr
