/*
 * Compares the JSON of action records, label lists and user rights with exact texts, and reads it
 * back. Action records are written one by one, gathered by the list writer and rebuilt by the list
 * parser, which makes the class that fits each type number. Ad hoc rights do not travel in the
 * action text: they come from the shared rights store, which must be filled before a list is
 * parsed. Other tests draw the line between input that is ignored, input that is dropped from a
 * list and input that throws.
 */
#include <gmock/gmock.h>

#include "model/action_data.h"
#include "model/broker_json.h"

namespace veltr {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The text starts as "stale", so a record that appends to it, or leaves it alone when it has
// nothing to write, fails the comparison.
std::string TextOf(const ActionData& record) {
  std::string text = "stale";
  record.Serialize(text);
  return text;
}

// The constructor only takes the text and Deserialize parses it. Type 0 does not matter here,
// since the class is chosen by the template argument.
template <typename Record>
Record Read(const char* json) {
  Record record(0, json);
  record.Deserialize();
  return record;
}

TEST(ActionJson, EachRecordHasItsExactTextAndSurvivesTheList) {
  const std::vector<UserRights> rights = {{{"a@example.com"}, {"VIEW"}}};
  const EncryptActionData byTemplate(128, "T", {"A", "B"});
  const EncryptActionData adhoc(64, rights, {});
  const MetaDataActionData metadata(32, {{"N1", "V1"}}, {"N0"});
  const HeaderActionData header(2, 1, "é", "F", 12, "#000000");
  const FooterActionData footer(1, 2, "", "", 0, "");
  const WatermarkActionData watermark(4, 1, "W", "F", 40, "#FF0000");
  const RemovalActionData removal(2048);
  // The member names come out in alphabetical order. The ad hoc record has the same form as one
  // with a template: an empty templateID is all that shows the difference.
  const std::pair<const ActionData*, const char*> cases[] = {
      {&byTemplate, R"({"label_name":["A","B"],"templateID":"T"})"},
      {&adhoc, R"({"label_name":[],"templateID":""})"},
      {&metadata, R"({"add_metadata":[{"N1":"V1"}],"remove_metadata":["N0"]})"},
      {&header, R"({"cm_allignment":1,"cm_fontcolor":"#000000","cm_fontname":"F",)"
                R"("cm_fontsize":12,"cm_text":"é"})"},
      {&footer, R"({"cm_allignment":2,"cm_fontcolor":"","cm_fontname":"",)"
                R"("cm_fontsize":0,"cm_text":""})"},
      {&watermark, R"({"cm_fontcolor":"#FF0000","cm_fontname":"F","cm_fontsize":40,)"
                   R"("cm_layout":1,"cm_text":"W"})"},
      {&removal, ""},
  };
  ActionListWriter list;
  for (const auto& [record, text] : cases) {
    EXPECT_EQ(TextOf(*record), text);
    list.Add(*record);
  }

  GetAdhocRightsStore().rights = rights;
  const auto read = ParseActionList(list.ToJson());
  // The loop below uses the same index for both lists, so a different length has to end the test
  // here.
  ASSERT_EQ(read.size(), std::size(cases));
  for (size_t i = 0; i < read.size(); ++i) {
    const ActionData& record = *read[i];
    const ActionData& written = *cases[i].first;
    EXPECT_EQ(record.type, written.type);
    // Through a reference, typeid gives the class of the object itself, so this compares the
    // derived classes.
    EXPECT_EQ(typeid(record), typeid(written));
    EXPECT_EQ(TextOf(record), cases[i].second);
  }
  EXPECT_TRUE(static_cast<EncryptActionData&>(*read[0]).userRights.empty());
  EXPECT_EQ(static_cast<EncryptActionData&>(*read[1]).userRights, rights);
}

TEST(ActionJson, AMemberOfAnotherTypeLeavesItsFieldAlone) {
  EXPECT_EQ(Read<EncryptActionData>(R"({"templateID":5,"label_name":"A"})").templateId, "");
  EXPECT_EQ(Read<WatermarkActionData>("null").layout, -1);
  // 2.0 is a floating-point number in JSON and is not taken for an integer, so the alignment keeps
  // its default of -1.
  const auto footer = Read<FooterActionData>(R"({"cm_allignment":2.0,"cm_fontsize":12})");
  EXPECT_EQ(footer.alignment, -1);
  EXPECT_EQ(footer.fontSize, 12);
  // A null element is skipped, and the pairs of one object come out by name: "A" before "B",
  // although "B" is written first.
  EXPECT_THAT(Read<MetaDataActionData>(R"({"add_metadata":[{"B":"2","A":"1"},null,{"C":"3"}]})")
                  .metadataToAdd,
              ElementsAre(Pair("A", "1"), Pair("B", "2"), Pair("C", "3")));
}

TEST(ActionJson, WhatIsMalformedThrows) {
  // A member of the wrong type is ignored, but a wrong element inside an array of the right type
  // throws. Comments after the object are refused as well.
  for (const char* text : {"", "[]", "{} // comment", R"({"add_metadata":[1]})",
                           R"({"add_metadata":[{"A":1}]})", R"({"remove_metadata":["A",1]})"}) {
    EXPECT_THROW(Read<MetaDataActionData>(text), std::exception) << text;
  }
  // The byte 0xFF cannot occur in UTF-8, so the text cannot be written as JSON.
  EXPECT_THROW(TextOf(EncryptActionData(128, "\xFF", {})), std::exception);
  EXPECT_THROW(ParseActionList(""), std::exception);
  EXPECT_THROW(ParseActionList("{}"), std::exception);
  // The list itself is well formed. The error arises in the nested text "{" and passes out through
  // the list parser.
  EXPECT_THROW(ParseActionList(R"([{"type":128,"value":"{"}])"), std::exception);
}

TEST(ActionJson, TheListLeavesOutWhatCannotBeCarriedOut) {
  // The last type is that of removing the protection, in its low 32 bits.
  for (const char* text : {"[7]", R"([{"type":"1","value":"{}"}])", R"([{"type":2048}])",
                           R"([{"type":16,"value":""}])", R"([{"type":4294969344,"value":""}])"}) {
    // 4294969344 is 2^32 + 2048. Cut to 32 bits it would pass for 2048, so the type has to be
    // checked at its full width.
    EXPECT_TRUE(ParseActionList(text).empty()) << text;
  }
}

TEST(LabelListJson, ReadsWhatHasTheRightType) {
  const std::vector<LabelInfo> labels = {{"a", "A", "tip", 1, "#FF0000", -3, {"b", "c"}}};
  const std::string text = R"([{"childrenIDs":["b","c"],"hasParent":1,"labelColor":"#FF0000",)"
                           R"("labelDescription":"tip","labelID":"a","labelName":"A",)"
                           R"("labelSensitivity":-3}])";
  EXPECT_EQ(BuildLabelListJson(labels), text);
  EXPECT_EQ(ParseLabelListJson(text), labels);

  // Neither true nor 256 is taken for hasParent, and a number is not taken for a name, so these
  // fields keep their defaults. In the child list the 1 is dropped and "b" stays.
  EXPECT_THAT(ParseLabelListJson(R"([{"labelID":"a","hasParent":true,"childrenIDs":[1,"b"]},)"
                                 R"({"hasParent":256,"labelName":5}])"),
              ElementsAre(LabelInfo{.id = "a", .childrenIDs = {"b"}}, LabelInfo()));
  EXPECT_TRUE(ParseLabelListJson("{}").empty());
  // Unlike a wrong scalar, a child list that is no array throws, and so does an element that is no
  // object.
  for (const char* malformed : {"", "[1]", R"([{"childrenIDs":"b"}])"}) {
    EXPECT_THROW(ParseLabelListJson(malformed), std::exception) << malformed;
  }
}

TEST(UserRightsJson, GoesToTheBrokerInWholeSeconds) {
  // One second has 10,000,000 ticks, so 59,999,999 ticks are just short of 6 seconds and are cut
  // to 5, not rounded.
  const AdhocRightsStore store = {{{{"A", "B"}, {"VIEW"}}}, mipns::Ticks(59'999'999)};
  const std::string text = BuildUserRightsJson(store);
  EXPECT_EQ(text, R"({"expiry":"5","userRights":[{"rights":["VIEW"],"users":["A","B"]}]})");
  EXPECT_EQ(ParseAdhocRightsJson(text).rights, store.rights);
  EXPECT_EQ(ParseAdhocRightsJson(text).expiry, std::chrono::seconds(5));
  // Without rights there is no text at all, even if an expiry is set.
  EXPECT_EQ(BuildUserRightsJson({{}, store.expiry}), "");
  // 922337203686 seconds would be 9223372036860000000 ticks, just above the largest signed 64-bit
  // number, 9223372036854775807.
  EXPECT_THROW(ParseAdhocRightsJson(R"({"expiry":"922337203686"})"), std::exception);
}

TEST(UserRightsJson, ComesBackWithItsOwner) {
  std::string owner;
  std::vector<UserRights> rights = {{{"earlier"}, {"EDIT"}}};
  int64_t expiry = 0;
  // The expiry is read from the leading digits: the space before them and the word behind them do
  // not count. The entry for "A" has no rights and is left out, and the entry for "B" is added
  // behind the earlier one.
  ParseUserRightsJson(R"({"fileOwner":"O","expiry":" 12 days","userRights":[)"
                      R"({"users":["A"],"rights":[]},{"users":["B"],"rights":["VIEW"]}]})",
                      owner, rights, expiry);
  // An empty text is no error and changes none of the three results.
  ParseUserRightsJson("", owner, rights, expiry);
  EXPECT_EQ(owner, "O");
  EXPECT_EQ(expiry, 12);
  EXPECT_THAT(rights, ElementsAre(UserRights{{"earlier"}, {"EDIT"}}, UserRights{{"B"}, {"VIEW"}}));

  for (const char* text : {"[]", "{}", R"({"fileOwner":1})", R"({"fileOwner":"O","expiry":"x"})"}) {
    EXPECT_THROW(ParseUserRightsJson(text, owner, rights, expiry), std::exception) << text;
  }
}

}  // namespace
}  // namespace veltr
