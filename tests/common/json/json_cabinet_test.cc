#include "json/json_cabinet.h"

#include <string>

#include "host/tables.h"
#include "json/json_writer.h"
#include "platform/morvane/core.h"
#include "platform/morvane/qs_extra.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

class JsonCabinets : public test::HostTest {
 protected:
  // Adds an entry for the writer, and answers it for its "value" to be put in.
  QSCabinet AddEntry(QSCabinet parent, const char* key) {
    const std::string name = std::to_string(ops.Count(parent));
    QSCabinet entry = AddCabinet(parent, name.c_str());
    if (key) PutStringCopy(entry, "key", key);
    return entry;
  }

  QSCabinet AddCabinet(QSCabinet parent, const char* name) {
    HandOver(ops.PutCabinet, NewCabinet(), parent, name);
    return ops.GetCabinet(parent, name);
  }

  const CabinetOps& ops = gQSExtraHFT->cabinets;
  JsonDocument document;
};

TEST_F(JsonCabinets, AreWrittenAsJsonWhateverTheyHold) {
  const UniqueCabinet root = NewCabinet();
  ops.PutReal(AddEntry(root.get(), "skipped"), "value", 1.5);
  ops.PutInt(AddEntry(root.get(), nullptr), "value", 1);
  PutStringCopy(AddEntry(root.get(), "q\""), "value", "a\n");
  PutStringCopy(AddEntry(root.get(), "wide"), "value", {"\xFE\xFF\x00\xE9", 4});
  AddCabinet(AddEntry(root.get(), "object"), "value");
  QSCabinet array = AddCabinet(AddEntry(root.get(), "array"), "value");
  ops.PutBool(array, "isArray", true);
  ops.PutBool(AddEntry(array, nullptr), "value", true);
  ops.PutInt(AddEntry(array, "unwanted"), "value", -1);
  ops.PutInt64(AddEntry(array, nullptr), "value", INT64_MAX);
  ops.PutNull(AddEntry(array, nullptr), "value");

  EXPECT_EQ(CabinetToJsonText(root.get()),
            "{ \"q\\\"\": \"a\\n\", \"wide\": \"\xC3\xA9\", \"object\": {  }, "
            "\"array\": [ true, -1, 9223372036854775807, null ] }");
}

TEST_F(JsonCabinets, NumberTheMembersInNameOrder) {
  document.Parse(R"({"b":[1,0.5,true,null,,{}],"a":"x"})");
  const UniqueCabinet root = JsonDocumentToCabinet(document);
  EXPECT_EQ(ops.Count(root.get()), 5u);
  EXPECT_STREQ(ops.GetString(root.get(), "0:value"), "x");
  EXPECT_STREQ(ops.GetString(root.get(), "1:key"), "b");
  EXPECT_TRUE(ops.GetBool(root.get(), "1:isArray", false));

  QSCabinet array = ops.GetCabinet(root.get(), "1:value");
  EXPECT_EQ(ops.Count(array), 5u);
  EXPECT_EQ(ops.GetInt(array, "0:value", 0), 1);
  EXPECT_EQ(ops.GetReal(array, "1:value", 0), 0.5);
  EXPECT_TRUE(ops.GetBool(array, "2:value", false));
  EXPECT_EQ(ops.GetType(array, "3:value"), CabinetType::kNull);
  EXPECT_EQ(ops.GetType(array, "5:value"), CabinetType::kCabinet);
}

constexpr char kTyped[] = R"({"aA":"Name","bB":"true","cC":{"iI":"-3"},"dD":"0.5","nN":"",
                              "sS":["x","y"],"tT":"\u00e9","zZ":"?","":"?"})";

TEST_F(JsonCabinets, TakeTheirTypesFromTheFirstLetter) {
  document.Parse(kTyped);
  const UniqueCabinet root = JsonDocumentToTypedCabinet(document);
  EXPECT_EQ(ops.Count(root.get()), 7u);
  EXPECT_STREQ(gCoreHFT->atoms.GetString(ops.GetAtom(root.get(), "A", 0)), "Name");
  EXPECT_TRUE(ops.GetBool(root.get(), "B", false));
  EXPECT_EQ(ops.GetInt(ops.GetCabinet(root.get(), "C"), "I", 0), -3);
  EXPECT_EQ(ops.GetReal(root.get(), "D", 0), 0.5);
  EXPECT_EQ(ops.GetType(root.get(), "N"), CabinetType::kNull);
  EXPECT_STREQ(ops.GetString(ops.GetCabinet(root.get(), "S"), "key1"), "y");
  EXPECT_EQ(TextToUtf8(ops.GetText(root.get(), "T")), "\xC3\xA9");
}

TEST_F(JsonCabinets, OrFromTheCallbacks) {
  static std::string cleared;
  document.Parse(R"({"size_u":"7"})");
  const UniqueCabinet root = JsonDocumentToTypedCabinet(
      document, [](const std::string& name) { return name.substr(0, name.find('_')); },
      [](const std::string& name) { return name.back(); }, [](std::string& key) { cleared = key; });
  EXPECT_EQ(ops.GetInt(root.get(), "size", 0), 7);
  EXPECT_EQ(cleared, "size");
}

TEST_F(JsonCabinets, LeakNothingWhicheverHostCallFails) {
  document.Parse(kTyped);
  for (uint64_t nth = 1;; ++nth) {
    Gate().FailCall(nth);
    const bool done = TryHost([&] {
      JsonDocumentToCabinet(document);
      JsonDocumentToTypedCabinet(document);
    });
    ASSERT_NE(done, Gate().HasFailed()) << nth;
    if (done) break;
  }
  Gate().StopFailing();
}

TEST_F(JsonCabinets, RefuseTooDeepANesting) {
  const UniqueCabinet root = NewCabinet();
  QSCabinet innermost = root.get();
  std::string path = "[c]";
  for (int depth = 0; depth < kJsonMaxDepth; ++depth) {
    innermost = AddCabinet(AddEntry(innermost, "c"), "value");
    path += "[c]";
  }
  document.Parse("{}");
  JsonSetBoolAtPath(document, path, true);
  EXPECT_EQ(test::RaisedBy([&] { CabinetToJsonText(root.get()); }), kHostErrBadParameter);
  EXPECT_EQ(test::RaisedBy([&] { JsonDocumentToCabinet(document); }), kHostErrBadParameter);
  EXPECT_EQ(test::RaisedBy([&] { JsonDocumentToTypedCabinet(document); }), kHostErrBadParameter);
}

}  // namespace
}  // namespace veltr
