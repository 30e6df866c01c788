#include "json/json_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json/json_path.h"
#include "json/json_writer.h"

namespace veltr {
namespace {

// From a block that has no terminator and is gone afterwards.
JsonDocument Parsed(std::string_view text, JsonParseOption option = JsonParseOption::kPlain) {
  const std::vector<char> bytes(text.begin(), text.end());
  JsonDocument document;
  document.Parse({bytes.data(), bytes.size()}, option);
  return document;
}

std::string StringAt(const JsonDocument& document, std::string_view path) {
  std::string text = "(untouched)";
  JsonGetStringAtPath(document, path, text);
  return text;
}

std::string Repeated(std::string_view piece, int count) {
  std::string text;
  while (count-- > 0) text += piece;
  return text;
}

TEST(JsonParsing, NumbersAreIntegersWhereTheyCanBe) {
  const std::pair<const char*, int64_t> integers[] = {{"-0", 0},
                                                      {"5e3", 5000},
                                                      {"-5E+2", -500},
                                                      {"0e99999999999", 0},
                                                      {"-9223372036854775808", INT64_MIN}};
  for (const auto& [text, expected] : integers) {
    int64_t value = 1;
    EXPECT_TRUE(JsonGetInt64AtPath(Parsed(text), "", value)) << text;
    EXPECT_EQ(value, expected);
  }
  const std::pair<const char*, double> doubles[] = {
      {"1.5", 1.5},   {"-5e-1", -0.5}, {"-1.25e2", -125},
      {"1e19", 1e19}, {"1e-999", 0},   {"18446744073709551616", 0x1p64}};
  for (const auto& [text, expected] : doubles) {
    double value = 1;
    EXPECT_TRUE(JsonGetDoubleAtPath(Parsed(text), "", value)) << text;
    EXPECT_EQ(value, expected);
  }
}

TEST(JsonParsing, StringsAreUnescaped) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("\"\/\\\b\f\n\r\t")", "\"/\\\b\f\n\r\t"},
      {"\"\\u0041\\u00e9\xC3\xA9\"", "A\xC3\xA9\xC3\xA9"},
      {R"("\ud83d\uDE00")", "\xED\xA0\xBD\xED\xB8\x80"},
      {R"("\\/")", "\\/"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(StringAt(Parsed(text), ""), expected);
  EXPECT_EQ(StringAt(Parsed(R"("\\/\\")", JsonParseOption::kUndoDoubledSlashEscape), ""), "/\\");
}

TEST(JsonParsing, MalformedTextFails) {
  for (const char* text :
       {"01", "1.", ".5", "1e", "1e+-1", "-", "1e999", "tru", "nul", "\"\x01\"", R"("\x")",
        R"("\u12g4")", R"("\u-123")", R"({"a":1,})", "{a:1}", R"({"a" 1})", "[1 2]", "[x]"}) {
    EXPECT_TRUE(Parsed(text).Failed()) << text;
  }
  const std::string_view whole = R"({ "a" : [ -1.5e+3, true, null, "\u00e9\n" ], "b": {} })";
  EXPECT_FALSE(Parsed(whole).Failed());
  for (size_t length = 1; length < whole.size(); ++length) {
    EXPECT_TRUE(Parsed(whole.substr(0, length)).Failed()) << length;
  }
}

TEST(JsonParsing, IsLenientAboutGapsRepeatsAndTails) {
  for (const char* text : {"", " ", "[,]", R"({"a":})", "1 x"}) {
    EXPECT_FALSE(Parsed(text).Failed()) << text;
  }
  EXPECT_EQ(JsonGetArrayLengthAtPath(Parsed("[,]"), ""), 2u);
  EXPECT_EQ(StringAt(Parsed(R"({"a":"1","a":"2"})"), "[a]"), "1");

  const JsonDocument cut = Parsed(R"({"a":"whole","b":"par)");
  EXPECT_EQ(StringAt(cut, "[a]"), "whole");
  EXPECT_EQ(StringAt(cut, "[b]"), "(untouched)");
}

TEST(JsonParsing, SkipsOnlyWholeCharacters) {
  const std::pair<const char*, size_t> cases[] = {
      {"ab", 1}, {"\xF0\x9F\x98\x80", 4}, {"\xE2\x82", 0}, {"\xC3z", 0}, {"\xA9", 0}, {"", 0}};
  for (const auto& [text, position] : cases) EXPECT_EQ(JsonSkipChar(text, 0), position);
}

TEST(JsonDepth, NeverOverflowsTheStack) {
  EXPECT_FALSE(Parsed(Repeated("[", 256) + Repeated("]", 256)).Failed());
  EXPECT_TRUE(Parsed(Repeated("[", 257) + Repeated("]", 257)).Failed());
  EXPECT_TRUE(Parsed(Repeated(R"({"a":)", 100000)).Failed());

  JsonDocument document = Parsed(R"({"kept":["x"]})");
  ASSERT_TRUE(JsonSetBoolAtPath(document, Repeated("[a]", 100000), true));
  JsonPathCursor cursor("[kept]");
  const JsonValuePtr kept = JsonResolvePath(cursor, document.Root());
  document.Reset();
  EXPECT_EQ(kept->As<JsonArray>()->size(), 1u);
}

TEST(JsonPaths, LeadToValuesOfExactlyOneType) {
  const JsonDocument document = Parsed(R"({"a":["x","y"],"n":3599,"s":"3599","":{"":"z"}})");
  EXPECT_EQ(StringAt(document, "[a][1]"), "y");
  EXPECT_EQ(StringAt(document, "$[a].[]"), "x");
  for (const char* path :
       {"[n]", "[a][2]", "[a][x]", "[s][0]", "[b]", "[a]x", "[a][0", "a", "[]["}) {
    EXPECT_EQ(StringAt(document, path), "(untouched)") << path;
  }
  EXPECT_EQ(StringAt(JsonDocument(), ""), "(untouched)");
  EXPECT_EQ(JsonGetTypeAtPath(document, "[b]"), JsonType::kNone);

  std::map<std::string, std::string> strings;
  std::map<std::string, int64_t> integers;
  std::map<std::string, JsonType> types;
  ASSERT_TRUE(JsonGetMembersAtPath(document, "", strings, integers));
  ASSERT_TRUE(JsonGetMemberTypesAtPath(document, "", types));
  EXPECT_EQ(strings, (decltype(strings){{"s", "3599"}}));
  EXPECT_EQ(integers, (decltype(integers){{"n", 3599}}));
  EXPECT_EQ(types.at("a"), JsonType::kArray);
  EXPECT_FALSE(JsonGetMemberTypesAtPath(document, "[a]", types));
}

TEST(JsonPaths, CanStartAtAnElement) {
  const JsonDocument document = Parsed(R"([{"s":"x","i":-7,"b":true,"d":0.5,"a":["y",1.5]}])");
  const JsonArray* outer = nullptr;
  const JsonArray* inner = nullptr;
  ASSERT_TRUE(JsonGetArrayAtPath(document, "", outer));
  ASSERT_TRUE(JsonGetArrayInElement(document, "[a]", *outer, 0, inner));

  std::string text;
  int32_t integer = 0;
  bool flag = false;
  double real = 0;
  JsonObject members;
  EXPECT_TRUE(JsonGetStringInElement(document, "[s]", *outer, 0, text) && text == "x");
  EXPECT_TRUE(JsonGetInt32InElement(document, "[i]", *outer, 0, integer) && integer == -7);
  EXPECT_TRUE(JsonGetBoolInElement(document, "[b]", *outer, 0, flag) && flag);
  EXPECT_TRUE(JsonGetDoubleInElement(document, "[d]", *outer, 0, real) && real == 0.5);
  EXPECT_TRUE(JsonElementString(*inner, 0, text) && text == "y");
  EXPECT_TRUE(JsonElementDouble(*inner, 1, real) && real == 1.5);
  EXPECT_TRUE(JsonGetObjectOfElement(*outer, 0, members) && members.size() == 5);
  EXPECT_FALSE(JsonElementString(*inner, -1, text) || JsonElementString(*inner, 2, text));
}

TEST(JsonPaths, SettersMakeWhatIsMissingButChangeNoType) {
  JsonDocument document = Parsed(R"({"a":[],"s":"old"})");
  EXPECT_TRUE(JsonSetStringAtPath(document, "[s]", "new"));
  EXPECT_FALSE(JsonSetBoolAtPath(document, "[s]", true));
  EXPECT_EQ(StringAt(document, "[s]"), "new");

  bool flag = false;
  EXPECT_TRUE(JsonSetBoolAtPath(document, "[a][9][b]", true));
  EXPECT_TRUE(JsonGetBoolAtPath(document, "[a][0][b]", flag) && flag);

  EXPECT_FALSE(JsonSetStringAtPath(document, "[t]tail", "x"));
  EXPECT_EQ(JsonGetTypeAtPath(document, "[t]"), JsonType::kNone);
}

TEST(JsonWriting, AnyBytesSurviveTheRoundTrip) {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  const JsonDocument document = Parsed(KeyValueListToJsonText({{"k\"\n", bytes}}));
  EXPECT_FALSE(document.Failed());
  EXPECT_EQ(StringAt(document, "[k\"\n]"), bytes);

  EXPECT_EQ(KeyValueListToJsonText({{"a", "/"}, {"b", "\x1F"}}), R"({"a": "\/","b": "\u001f"})");
  EXPECT_EQ(KeyValueListToJsonText({}), "");
}

}  // namespace
}  // namespace veltr
