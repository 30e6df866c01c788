#include "resources/localized_strings.h"

#include "host/tables.h"
#include "platform/morvane/qs_extra.h"
#include "resources/resource_module.h"
#include "standins/host/core/configuration.h"
#include "standins/host/core/preferences.h"
#include "standins/host/tables.h"
#include "standins/host/ui/resources.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using namespace std::string_literals;

class LocalizedStrings : public test::HostTest {
 protected:
  // What a lookup makes of a text that held something.
  static std::string Text(int id) {
    // The starting text tells a lookup that changes nothing from one that empties the text.
    const UniqueText text = TextFromUtf8("untouched");
    SetLocalizedTextIfAny(static_cast<StringId>(id), text.get());
    return TextToUtf8(text.get());
  }

  static std::string Text(const char* key) {
    const UniqueText text = TextFromUtf8("untouched");
    GetLocalizedTextByKey(key, text.get());
    return TextToUtf8(text.get());
  }

  static void SetLanguage(const char* code) { standin::Configuration::Get().language = code; }

  static void SetFilter(int32_t filter) {
    standin::Preferences::Get().Set("QVPrivate/uiStringFilter", filter);
  }
};

TEST_F(LocalizedStrings, EveryIdHasItsTextAndOtherNumbersChangeNothing) {
  // Walks the whole range of ids, so a new id without a text fails here and is named by its
  // number.
  for (int id = IDS_LANGUAGE; id <= IDS_PROGMON_STAGE5; ++id) EXPECT_NE(Text(id), "") << id;
  EXPECT_EQ(Text(IDS_PROGMON_STAGE5), "Opening");
  EXPECT_EQ(Text(IDS_AIP_PROTECTED_FILE_LABEL_NAME_HIERARCHY), "Label applied: ");
  EXPECT_NE(Text(IDS_Err_RMS_DOC_EXPIRED).find("expired.\r\n\r\nIf you"), std::string::npos);
  // A number outside the range leaves the text as it was, while an unknown key, in the next test,
  // empties it.
  EXPECT_EQ(Text(22), "untouched");
  EXPECT_EQ(Text(-1), "untouched");
  EXPECT_EQ(NewLocalizedText(IDS_LANGUAGE), nullptr);
}

TEST_F(LocalizedStrings, OnlyAWholeKeyMatches) {
  EXPECT_EQ(Text("/Dialogs/RMSSetting/AddUserText"), "Add User: ");
  EXPECT_EQ(Text("/Dialogs/RMSSetting/AddUser"), "");
  EXPECT_EQ(Text("MORVANE"), "");
}

TEST_F(LocalizedStrings, ACopyIsCutToItsBuffer) {
  // "Opening" needs 8 bytes with its terminator. Size 7 gives "Openin", size 1 only the
  // terminator, and size 0 writes nothing; the last two return null. The dots behind the
  // terminator prove that the rest of the buffer is left alone.
  const std::tuple<uint16_t, std::string, bool> cases[] = {
      {0, "........."s, false}, {1, "\0........"s, false}, {2, "O\0......."s, true},
      {7, "Openin\0.."s, true}, {8, "Opening\0."s, true},
  };
  for (const auto& [size, expected, copied] : cases) {
    std::string buffer(9, '.');
    EXPECT_EQ(GetLocalizedCString(IDS_PROGMON_STAGE5, buffer.data(), size),
              copied ? buffer.data() : nullptr);
    EXPECT_EQ(buffer, expected);
  }
  char buffer[] = "kept";
  // Without a text the buffer is not even terminated, so callers must look at the returned null.
  EXPECT_EQ(CopyLocalizedString(static_cast<StringId>(22), buffer, sizeof(buffer)), nullptr);
  EXPECT_STREQ(buffer, "kept");
  EXPECT_EQ(CopyLocalizedStringByKey("missing", buffer, sizeof(buffer)), nullptr);
}

TEST_F(LocalizedStrings, MarkedTextIsCutAtAWholeUnitEvenInAnOddBuffer) {
  // The table is copied so that only GetCharset changes and the other entries keep working.
  QSExtraTable wide = *gQSExtraHFT;
  wide.texts.GetCharset = [](QSText, HostCharset) { return "\xFE\xFF\0A\0B\0C\0"; };
  gQSExtraHFT = &wide;
  std::string buffer(8, '.');
  // Of 7 bytes only 6 can hold whole units: the mark, one letter and the zero unit. The seventh
  // byte stays a dot.
  EXPECT_EQ(GetLocalizedCString(IDS_PROGMON_STAGE5, buffer.data(), 7), buffer.data());
  EXPECT_EQ(buffer, "\xFE\xFF\0A\0\0.."s);
}

TEST_F(LocalizedStrings, TheHostsContextIsRestoredAlsoAfterAnError) {
  // Only the address of this variable matters, as a context that the lookup must put back.
  int other = 0;
  standin::Resources::Get().context = &other;
  EXPECT_EQ(Text(IDS_MORVANE), "Quarn Morvane");
  // The lookup now fails halfway. It must return null and still restore the context.
  Gate().FailCall("dictionaries.Lookup");
  EXPECT_EQ(NewLocalizedText(IDS_MORVANE), nullptr);
  EXPECT_EQ(standin::Resources::Get().context, &other);
}

TEST_F(LocalizedStrings, AreFoundWithoutADialogManager) {
  gUITCOREHFT = nullptr;
  EXPECT_EQ(Text(IDS_MORVANE), "Quarn Morvane");
}

TEST_F(LocalizedStrings, TheFilterIsReadOnceAndItsFailureLeavesTheTextPlain) {
  SetFilter(5);
  EXPECT_EQ(Text(IDS_PROGMON_STAGE5), "[Opening]");
  // The filter was read by the lookup above, so the new preference has no effect.
  SetFilter(4);
  EXPECT_EQ(Text(IDS_PROGMON_STAGE5), "[Opening]");
  Gate().FailCall("texts.ApplyFilter");
  EXPECT_EQ(Text(IDS_PROGMON_STAGE5), "Opening");
}

TEST_F(LocalizedStrings, AnUnknownFilterIsNone) {
  // The low 16 bits are 5, the filter that adds brackets above. The value must be judged whole, or
  // narrowing it would apply that filter.
  SetFilter(0x10005);
  Gate().StartTrace();
  EXPECT_EQ(Text(IDS_PROGMON_STAGE5), "Opening");
  EXPECT_EQ(Gate().TracedCalls("texts.ApplyFilter"), 0u);
}

TEST_F(LocalizedStrings, ComeFromTheModuleOfTheHostsLanguageOnceItIsChosen) {
  SetLanguage("DEU");
  // Lookups work before a module is chosen and then give the English text.
  EXPECT_EQ(GetResourceModule(), nullptr);
  EXPECT_EQ(Text(IDS_PROGMON_STAGE5), "Opening");
  ASSERT_TRUE(LoadLanguageResourceModule());
  // The second load succeeds but keeps the German module, since the first choice stands.
  SetLanguage("ENU");
  ASSERT_TRUE(LoadLanguageResourceModule());
  // The literal is split because the letters "ff" would otherwise be read as further hexadecimal
  // digits of \x96.
  EXPECT_EQ(Text(IDS_PROGMON_STAGE5),
            "\xC3\x96"
            "ffnen");
}

TEST_F(LocalizedStrings, EnglishAsksForNoModule) {
  Gate().StartTrace();
  // For English the plugin's own module serves, and the host is not even asked for a table.
  ASSERT_TRUE(LoadLanguageResourceModule());
  EXPECT_EQ(GetResourceModule(), gPluginModule);
  EXPECT_EQ(Gate().TracedCalls("tables.GetTable"), 0u);
}

TEST_F(LocalizedStrings, NothingIsChosenForAModuleWithoutAFile) {
  gPluginModule = nullptr;
  EXPECT_FALSE(LoadLanguageResourceModule());
  EXPECT_EQ(GetResourceModule(), nullptr);
}

// The choice is made once in a process, so each obstacle is a case of its own.
class LanguageObstacle : public LocalizedStrings {
 protected:
  // German has a module, as the test above shows, so what follows fails because of the obstacle
  // alone.
  void SetUp() override { SetLanguage("DEU"); }

  // Falling back counts as success: the load returns true and the plugin's own module is used.
  static void ExpectEnglish() {
    EXPECT_TRUE(LoadLanguageResourceModule());
    EXPECT_EQ(GetResourceModule(), gPluginModule);
  }
};

TEST_F(LanguageObstacle, NoModuleIsInstalled) {
  SetLanguage("FRA");
  ExpectEnglish();
}

TEST_F(LanguageObstacle, TheHostHasNoLoader) {
  standin::Tables::Get().Withhold("WinPrivate");
  ExpectEnglish();
}

TEST_F(LanguageObstacle, TheLoaderRaises) {
  // The error has to end inside LoadLanguageResourceModule, since nothing here would catch it.
  Gate().FailCall("languages.LoadLanguageModule");
  ExpectEnglish();
}

}  // namespace
}  // namespace veltr
