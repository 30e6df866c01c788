/*
 * Exercises EncodedTextString, a record of counted bytes whose tag says how to read them, through
 * creation, conversion, editing, searching and failure. The tests build records with the short
 * helpers below and compare either raw bytes, which show the encoding, or UTF-16 units, which show
 * the meaning. Byte offsets count the two-byte mark of UTF-16 text, while character positions do
 * not. Edits change the record they are given, so consecutive checks on one record depend on their
 * order.
 */
#include "text/encoded_text.h"

#include <climits>
#include <cstring>
#include <vector>

#include "host/atoms.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/nox.h"
#include "standins/host/core/configuration.h"
#include "standins/host/documents/sample.h"
#include "standins/host/tables.h"
#include "standins/host/values/texts.h"
#include "tests/support/host_test.h"
#include "text/collation.h"

namespace veltr {
namespace {

using namespace std::string_literals;
using enum TextTag;
using T = EncodedTextString;
using EncodedText = test::HostTest;
using Strings = std::vector<std::u16string>;

// A count of 0 takes the units up to the terminator.
T::Owner Wide(const char16_t* units) { return T::NewFromUTF16(units, 0); }
T::Owner Pdf(const char* bytes) { return T::New(bytes, kPdf); }
// Goes by the stored length, so zero bytes inside UTF-16 text are kept.
std::string Raw(const T* text) { return {text->bytes, static_cast<size_t>(text->length)}; }
// The units are copied out before the temporary host text is destroyed at the end of the
// statement.
std::u16string Units(const T* text) { return T::ToHostText(text)->units; }

Strings UnitsOf(const T::Pieces& pieces) {
  Strings all;
  for (int16_t i = 0; i < pieces->count; ++i)
    all.push_back(Units(static_cast<T*>(pieces->items[i])));
  return all;
}

TEST_F(EncodedText, TheMarkDecidesThePdfTagAndTheLanguageEscapeLeavesTheText) {
  // The bytes lack the mark FE FF, so the requested kUtf16 becomes kPdf.
  const T::Owner text = T::New("abc", kUtf16);
  EXPECT_EQ(text->tag, kPdf);
  EXPECT_EQ(Raw(T::New(nullptr, kUtf16).get()), "\xFE\xFF");
  EXPECT_EQ(Raw(T::NewWithRoom(4, kUtf16).get()), "\xFE\xFF\0\0"s);
  EXPECT_EQ(Raw(T::NewFromInteger(INT32_MIN).get()), "-2147483648");
  EXPECT_EQ(Raw(T::NewFromLocalizedString(IDS_PROGMON_STAGE5).get()), "Opening");

  // The 12 bytes are the mark, an escape unit 001B, "enUS", a closing 001B and the unit for x. The
  // four letters end up in the language and country fields as 656E and 5553.
  T::SetSizedBytes(text.get(), "\xFE\xFF\0\033enUS\0\033\0x", kAnyPdf, 12);
  const UniqueText hostText = T::ToHostText(text.get());
  EXPECT_EQ(hostText->units, u"x");
  EXPECT_EQ(hostText->language, 0x656E);
  EXPECT_EQ(hostText->country, 0x5553);
  // This escape names a language only, so the country left from the previous text must be reset to
  // 0.
  T::SetUTF16BE(text.get(), "\0\033de\0\033\0y", 8);
  EXPECT_EQ(Raw(text.get()), "\xFE\xFF\0y"s);
  EXPECT_EQ(text->country, 0);
  EXPECT_EQ(T::Format(text.get(), "%d", 1), nullptr);
}

TEST_F(EncodedText, TheBufferGrowsByDoublingAndShrinksOnlyWhenLargeAndHalfEmpty) {
  const T::Owner text = Pdf("");
  // Each step starts from the capacity that the one before it left. Length 29 still fits in 32,
  // but 30 needs 64. Length 0 keeps a capacity of 128, while in a buffer of 512 a length of 254
  // keeps the size and 253 halves it to 256.
  const std::pair<int32_t, int32_t> steps[] = {{29, 32},   {30, 64},   {100, 128}, {0, 128},
                                               {300, 512}, {254, 512}, {253, 256}, {0, 32}};
  for (const auto& [length, capacity] : steps) {
    EXPECT_EQ(T::SetLength(text.get(), length, true)->capacity, capacity) << length;
  }

  const std::string bytes(29, 'x');
  T::SetSizedBytes(text.get(), bytes.data(), kPdf, 29);
  EXPECT_EQ(std::string(text->bytes, 33), bytes + "\0\0\0\0"s);
  EXPECT_EQ(std::string(T::NewWithRoom(29, kPdf)->bytes, 33), std::string(33, 0));
}

TEST_F(EncodedText, ARecordIsFreedWithItsBufferEitherWay) {
  T::Free(Pdf("a").release());
  T* text = Pdf("b").release();
  // DisposeRef clears the pointer it is given, which makes the second call and the Free below act
  // on null.
  T::DisposeRef(&text);
  EXPECT_EQ(text, nullptr);
  T::DisposeRef(&text);
  T::Free(text);
  EXPECT_EQ(host.Leaks(), "");
}

TEST_F(EncodedText, ConversionsGiveTheBytesOfTheCodePagesAndFindTheirScript) {
  const struct {
    const char16_t* units;
    TextTag tag;
    const char* bytes;
  } cases[] = {
      {u"é€", kAnsi, "\xE9\x80"},     {u"Яя", kCyrillic, "\xDF\xFF"},
      {u"Ωά", kGreek, "\xD9\xDC"},    {u"ř", kCentralEuropean, "\xF8"},
      {u"ğ", kTurkish, "\xF0"},       {u"ā", kBaltic, "\xE2"},
      {u"א", kHebrew, "\xE0"},        {u"ا", kArabic, "\xC7"},
      {u"あ", kShiftJis, "\x82\xA0"}, {u"汉", kSimplifiedChinese, "\xBA\xBA"},
      {u"가", kKorean, "\xB0\xA1"},
  };
  for (const auto& [units, tag, bytes] : cases) {
    // kByScript lets the characters choose the tag, so the table checks detection, the bytes and
    // the way back together.
    const T::Owner text = T::CopyAs(Wide(units).get(), kByScript);
    EXPECT_EQ(text->tag, tag);
    EXPECT_EQ(Raw(text.get()), bytes);
    EXPECT_EQ(Units(text.get()), units);
    EXPECT_EQ(TagOfScriptNumber(ScriptNumberOfTag(tag)), tag);
  }
  EXPECT_EQ(T::DetectCharset(Wide(u"Я").get()), 204);
  // The pointer is cleared and the table withheld, so that it can't simply be obtained again.
  // Without it the script is unknown and the tag falls back to kHost.
  gMorvScriptInterfaceHFT = nullptr;
  standin::Tables::Get().Withhold("MorvScriptInterface");
  EXPECT_EQ(T::ScriptTag(Wide(u"Я").get()), kHost);
}

TEST_F(EncodedText, OnlyAForcedConversionLosesCharacters) {
  gCoreToolHFT = nullptr;  // It is obtained on first use.
  // Five characters stand between a and z, and five bytes come out: a surrogate pair costs one
  // replacement byte, not two, and so does the unpaired D800.
  EXPECT_EQ(Raw(T::ConvertTo(Wide(u"a\uFF9BЯ🔒🔒\xD800z").get(), kPdf)), "a\xA0\x80\x80\x80\x80z");
  EXPECT_EQ(Raw(T::ConvertTo(Wide(u"€").get(), kAnyPdf)), "\xA0");
  EXPECT_EQ(Raw(T::ConvertTo(Wide(u"").get(), kAnyPdf)), "");
  // Neither text may become single bytes. Я has no place in PDF text, and þÿ would turn into FE
  // FF, which reads as the UTF-16 mark.
  for (const char16_t* units : {u"aЯ", u"þÿab"}) {
    EXPECT_EQ(Units(T::ConvertTo(Wide(units).get(), kAnyPdf)), units);
  }
  // With charset 204 Я has the byte DF, and あ, which the Cyrillic code page lacks, is replaced by
  // 95.
  standin::Configuration::Get().interfaceCharset = 204;
  EXPECT_EQ(Raw(T::ConvertToHostEncoding(Wide(u"Яあ").get(), 0)), "\xDF\x95");
  EXPECT_EQ(T::ConvertToHostEncoding(Pdf("a").get(), T::kSelectUnicode)->tag, kUtf16);
}

TEST_F(EncodedText, ReadsAndWritesPdfObjects) {
  const standin::UniqueDocument document = standin::NewSampleDocument();
  NoxDoc doc = &document->Objects();
  const NoxObjectOps& nox = gNoxHFT->objects;
  // 1499 units of two bytes and the mark make exactly the 3000 bytes that are passed for the
  // stream below.
  const std::u16string longText(1499, u'Я');
  const std::string marked = Raw(Wide(longText.c_str()).get());
  const UniqueStream source(gMorvSupportHFT->streams.OpenMemory(marked.data(), 3000));
  NoxObjHandle dict = nox.NewDict(doc, false, 1);
  const std::pair<NoxObjHandle, std::u16string> cases[] = {
      {nox.Null(), u""},
      {nox.NewInteger(doc, false, -7), u"-7"},
      {nox.NewFixed(doc, false, kFixedOne * 3 / 2), u"1.5"},
      {nox.NewBoolean(doc, false, true), u"true"},
      {nox.NewName(doc, false, Atom_Form), u"Form"},
      {nox.NewString(doc, false, "a\0b", 3), u"a\0b"s},
      {dict, u"<<dict>>"},
      {nox.NewStream(doc, source.get(), 0, false, nox.Null(), nox.Null(), 3000), longText},
  };
  for (const auto& [object, units] : cases)
    EXPECT_EQ(Units(T::NewFromNoxObject(object).get()), units);

  // A dictionary entry has no room for a tag, so the Cyrillic byte DF is written as marked UTF-16
  // and reads back as U+042F.
  T::WriteToNoxDictEntry(dict, Atom_V, T::New("\xDF", kCyrillic).get());
  EXPECT_EQ(Raw(T::NewFromNoxDictEntry(dict, Atom_V).get()), "\xFE\xFF\x04\x2F");
  EXPECT_EQ(T::NewFromNoxDictEntry(dict, Atom_CF), nullptr);
  // Reading from something other than a dictionary gives null, whereas writing to it raises error
  // 2.
  EXPECT_EQ(T::NewFromNoxDictEntry(nox.Null(), Atom_V), nullptr);
  EXPECT_EQ(test::RaisedBy([&] { T::WriteToNoxDictEntry(nox.Null(), Atom_V, Pdf("").get()); }), 2U);
}

TEST_F(EncodedText, APairIsOneCharacter) {
  // In bytes the mark takes 0 and 1, a is at 2, the first pair at 4 and 6, b at 8 and the second
  // pair at 10 and 12, which gives a length of 14.
  const T::Owner text = Wide(u"a🔒b🔑");
  EXPECT_EQ(T::CharCount(text.get()), 4);
  EXPECT_EQ(T::CharAt(text.get(), 1), 0x1F512U);
  EXPECT_EQ(T::LastChar(text.get()), 0x1F511U);
  EXPECT_EQ(T::FindChar(text.get(), 'b', false), 2);
  EXPECT_FALSE(T::RangeIsSingleUnits(text.get(), 0, 0));
  std::string halves;
  // The loop includes the offset equal to the length, where neither query may report a surrogate.
  for (int32_t at = 0; at <= text->length; at += 2) {
    if (T::IsHighSurrogateAt(text.get(), at)) halves += "H" + std::to_string(at);
    if (T::IsLowSurrogateAt(text.get(), at)) halves += "L" + std::to_string(at);
  }
  EXPECT_EQ(halves, "H4L6H10L12");
  // The same two bytes under the PDF tag are two characters, not half of a pair.
  EXPECT_FALSE(T::IsHighSurrogateAt(Pdf("ab\xD8\x3D").get(), 2));
  std::string written(9, '-');
  // The pair goes in first with its two zero bytes. Я is then put before it without a terminator,
  // which would otherwise overwrite D8 3D. The last dash shows that nothing more was written.
  T::PutCodePoint(0x1F512, written.data() + 2, /*terminate=*/true);
  T::PutCodePoint(u'Я', written.data(), /*terminate=*/false);
  EXPECT_EQ(written, "\x04\x2F\xD8\x3D\xDD\x12\0\0-"s);
  std::u32string backwards;
  uint32_t c = 0;
  // Starts at the last unit, the low half of a pair, and steps back until only the mark is left.
  for (int32_t at = text->length - 2; T::PrevChar(text.get(), &c, &at);) backwards += c;
  EXPECT_EQ(backwards, U"🔑b🔒a");

  // From here on each line edits the result of the line before. Positions count characters, so
  // replacing 🔒 with x in the next line also closes the gap of a unit.
  EXPECT_EQ(Units(T::RemoveCharAt(text.get(), 2)), u"a🔒🔑");
  EXPECT_EQ(Units(T::SetCharAt(text.get(), 'x', 1)), u"ax🔑");
  EXPECT_EQ(Units(T::InsertChar(text.get(), 0x1F512, 1)), u"a🔒x🔑");
  // Only two characters follow position 2, so the count of 9 is cut to what is there.
  EXPECT_EQ(Units(T::ReplaceRange(text.get(), Pdf("12").get(), 2, 9)), u"a🔒12");
  // The inner call with 0 leaves the text whole; the outer one then keeps three characters.
  EXPECT_EQ(Units(T::TruncateChars(T::TruncateChars(text.get(), 0), 3)), u"a🔒1");
  // The prepended bytes are read as PDF text, where A0 is the euro sign.
  EXPECT_EQ(Units(T::Prepend(T::DropChars(text.get(), 2), " \xA0 ")), u" € 1");
  EXPECT_EQ(Units(T::ShiftDigits(T::Trim(text.get()), 0x660)), u"€ \u0661");
  EXPECT_EQ(Units(T::RemoveAll(text.get(), u'€')), u" \u0661");
  EXPECT_EQ(T::AppendBytes(text.get(), "x"), nullptr);
}

TEST_F(EncodedText, TrimmingGoesByTheTagAndAddsNothing) {
  EXPECT_EQ(Raw(T::Trim(Pdf("\xFE\xFFx \0").get())), "\xFE\xFFx");
  EXPECT_EQ(Raw(T::Trim(Pdf("   \xFE\xFFx").get())), "\xFE\xFFx");
  const T::Owner odd = Pdf("");
  // Seven bytes under the UTF-16 tag: the mark, a space unit, the unit for x and an odd y. The
  // space is trimmed as a whole unit and the odd byte is dropped.
  EXPECT_EQ(Raw(T::Trim(T::SetSizedBytes(odd.get(), "\xFE\xFF\0 \0xy", kUtf16, 7))),
            "\xFE\xFF\0x"s);
}

TEST_F(EncodedText, SearchesReplacesAndSplits) {
  // The match overlaps a failed attempt at position 0, and the two texts have different encodings.
  EXPECT_EQ(T::Find(Pdf("aaab").get(), Wide(u"aab").get(), 0), 1);
  EXPECT_EQ(T::Find(Pdf("ab").get(), Pdf("bc").get(), 0), -1);
  EXPECT_EQ(Raw(T::TailFromLast(Pdf("a.b.c").get(), Pdf(".").get()).get()), ".c");
  const T::Owner text = Pdf("\x80[ab]ab.");
  const T::Owner out = Pdf("");
  // The bracket that ends the match is at 4, so the search may go on at 5.
  EXPECT_EQ(T::ExtractBetween(text.get(), Pdf("[").get(), Pdf("]").get(), 0, out.get()), 5);
  EXPECT_EQ(Raw(out.get()), "ab");
  // Without delimiters the result is the length of the text, 8, and the output keeps its earlier
  // content.
  EXPECT_EQ(T::ExtractBetween(text.get(), nullptr, nullptr, 4, out.get()), 8);
  EXPECT_EQ(Raw(out.get()), "ab");
  EXPECT_EQ(Raw(T::ReplaceAll(text.get(), Pdf("").get(), out.get())), "\x80[ab]ab.");
  // The replacement contains the pattern, so inserted text must not be searched again. é fits in
  // PDF text, and the result stays in single bytes.
  EXPECT_EQ(Raw(T::ReplaceAll(text.get(), out.get(), Wide(u"abé").get())), "\x80[ab\xE9]ab\xE9.");
  EXPECT_EQ(Raw(T::JoinNew({Pdf("").get(), out.get(), Wide(u"c").get()}).get()), "abc");

  // The count is exact when there are too few pieces: the third is added empty. In the next check
  // the last piece keeps the separators that remain.
  EXPECT_EQ(UnitsOf(T::SplitN(Pdf("a,b").get(), Pdf(",").get(), 3)), (Strings{u"a", u"b", u""}));
  EXPECT_EQ(UnitsOf(T::SplitN(Wide(u"🔒, b, c").get(), Pdf(", ").get(), 2)),
            (Strings{u"🔒", u"b, c"}));
  EXPECT_EQ(UnitsOf(T::SplitAfterAny(Pdf("a;b,c").get(), Pdf(",;").get())),
            (Strings{u"a;", u"b,", u"c"}));
}

TEST_F(EncodedText, XmlIsEscapedAndUnescapedOnce) {
  const T::Owner text = T::New("\xDF&lt;<'\">", kCyrillic);
  EXPECT_EQ(Raw(T::EscapeXml(text.get())), "\xDF&amp;lt;&lt;&apos;&quot;&gt;");
  // Undoes one level only, which brings back the original text with its own &lt; intact.
  EXPECT_EQ(Raw(T::UnescapeXml(text.get())), "\xDF&lt;<'\">");
  // The unpaired high surrogate must not swallow the < that follows as its second half.
  EXPECT_EQ(Units(T::EscapeXml(Wide(u"\xD800<").get())), u"\xD800&lt;");
}

TEST_F(EncodedText, ComparesAndHashes) {
  // The euro sign is A0 in PDF text and 80 in the ANSI code page, so different bytes compare as
  // equal.
  EXPECT_EQ(T::Compare(Pdf("\xA0").get(), T::New("\x80", kAnsi).get()), 0);
  EXPECT_EQ(T::CompareNoCase(Pdf("a").get(), Wide(u"B").get()), -1);
  // The result is 1 although a comes before b: here the tags decide, not the letters.
  EXPECT_EQ(T::CompareTagged(Wide(u"a").get(), T::New("b", kBaltic).get()), 1);
  const auto byBytes = [](const char* a, const char* b, HostCharset) -> int16_t {
    return *a < *b ? -1 : 1;
  };
  // ά can't be written in the Cyrillic code page, so the answer is 4, a value that the callback
  // never returns.
  EXPECT_EQ(CompareInScriptWith(Wide(u"ά").get(), Wide(u"Я").get(), kCyrillic, byBytes), 4);
  EXPECT_EQ(CompareInScriptWith(Wide(u"б").get(), Wide(u"я").get(), kCyrillic, byBytes), -1);

  const T::Owner text = Pdf("abcdefghijk");
  EXPECT_EQ(T::Hash(text.get()), 0xef6154d8U);
  EXPECT_EQ(T::Hash(T::AppendBytes(text.get(), "l\xE9")), 0x3d091794U);
}

TEST_F(EncodedText, MalformedTextAndWildArgumentsLeaveItTerminated) {
  // Covers no bytes, half a mark, half a unit, an unpaired high surrogate, a low surrogate with an
  // unfinished language escape, and a length just below the point where the buffer grows.
  for (const std::string& bytes : {""s, "\xFE"s, "\xFE\xFF\xD8"s, "\xFE\xFF\xD8\0"s,
                                   "\xFE\xFF\xDC\0\0\0\0\033e"s, std::string(29, 'x')}) {
    for (const int32_t n : {INT32_MIN, -1, 0, 1, 3, INT32_MAX}) {
      const T::Owner owner = Pdf("");
      T* text = owner.get();
      // Checks that the previous edit left two zero bytes after the text, then loads the bytes
      // again. They are set as PDF text and relabelled afterwards, so that malformed bytes get
      // under the UTF-16 tag.
      const auto fresh = [&] {
        EXPECT_EQ(std::memcmp(text->bytes + text->length, "\0", 2), 0);
        return T::SetTag(T::SetSizedBytes(text, bytes.data(), kPdf, std::ssize(bytes)), kUtf16);
      };
      int32_t at = n;
      uint32_t c = 0;
      while (T::NextChar(fresh(), &c, &at)) EXPECT_LE(at, text->length);
      for (auto edit : {T::RemoveCharAt, T::TruncateUnits, T::TruncateChars, T::DropChars})
        edit(fresh(), n);
      for (auto edit : {T::Trim, T::RemoveSpaces, T::SwapUnits, T::EscapeXml}) edit(fresh());
      T::InsertChar(fresh(), n, n);
      T::Substring(fresh(), text, n, n);
      T::ReplaceRange(fresh(), text, n, INT32_MAX);
      // One record serves as text, pattern and replacement, so nothing may be read from it after
      // it has begun to change.
      T::ReplaceAll(fresh(), text, text);
      T::ExtractBetween(fresh(), nullptr, text, n, text);
      T::AppendAll(fresh(), {text, text});
      T::ConvertTo(fresh(), static_cast<TextTag>(n));
      // This call of fresh() also checks the terminator left by ConvertTo.
      EXPECT_EQ(T::Compare(fresh(), text), 0);
    }
  }
  EXPECT_EQ(test::RaisedBy([] { T::NewWithRoom(INT32_MAX, kPdf); }), kHostErrGeneral);
  EXPECT_EQ(test::RaisedBy([] { T::NewFromUTF16(u"a", INT32_MAX); }), kHostErrGeneral);
  EXPECT_EQ(test::RaisedBy([] { T::SplitN(Pdf("").get(), Pdf("").get(), INT32_MAX); }), 2U);
}

TEST_F(EncodedText, LackOfMemoryIsReportedAndLeaksNothing) {
  // Fails the first allocation, then the second and so on, until a run gets through without a
  // failure.
  for (uint64_t nth = 1;; ++nth) {
    Gate().FailAllocation(nth);
    const bool done = TryHostOr(false, [] {
      const T::Owner text = T::CopyAs(Pdf("a long text, which outgrows its buffer").get(), kUtf16);
      return T::SplitN(text.get(), Pdf(",").get(), 0) != nullptr;
    });
    // Success and a failed allocation must exclude each other, so a failure can't pass unreported.
    ASSERT_NE(done, Gate().HasFailed()) << nth;
    if (done) break;
  }
}

}  // namespace
}  // namespace veltr
