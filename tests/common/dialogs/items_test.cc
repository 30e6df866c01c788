#include "dialogs/entry_icons.h"
#include "dialogs/item_lists.h"
#include "dialogs/item_texts.h"
#include "dialogs/item_walks.h"
#include "dialogs/reflow.h"
#include "dialogs/uit_items.h"
#include "standins/host/core/configuration.h"
#include "standins/host/dialogs/icons.h"
#include "standins/host/values/charsets.h"
#include "tests/common/dialogs/sample_dialog.h"

namespace veltr {
namespace {

class ItemsTest : public test::DialogTest {
 protected:
  WDGItem Item(const char (&identifier)[5]) const { return &(*sample.HostDialog())[identifier]; }

  QSText Text(std::string_view utf8) { return texts.emplace_back(TextFromUtf8(utf8)).get(); }

  // As "a [b] c", with the selected entries in brackets.
  static std::string Entries(const WDGListRec& list) {
    std::string all;
    for (const auto& entry : list.entries) {
      const std::string text = standin::ToUtf8(entry->text);
      all += (all.empty() ? "" : " ") + (entry->selected ? "[" + text + "]" : text);
    }
    return all;
  }

  // As "0-20 30-50": the top and the bottom of every item.
  static std::string Edges(const WDGDialogRec& dialog) {
    std::string all;
    for (const auto& item : dialog.items) {
      all += (all.empty() ? "" : " ") + std::to_string(item->bounds.top) + "-" +
             std::to_string(item->bounds.bottom);
    }
    return all;
  }

  test::SampleDialog sample{log};
  std::vector<UniqueText> texts;
};

TEST_F(ItemsTest, EachFamilyOfTextsKeepsToItsOwn) {
  sample.Open();
  WDGItem edit = Item("edit");
  SetTextFieldText(edit, Text("zoë\r\n😀"));
  EXPECT_EQ(TextToUtf8(NewTextFieldText(edit).get()), "zoë\n😀");
  EXPECT_EQ(TextToUtf8(NewItemText(edit).get()), "Label");
  SetItemTextFromStringId(edit, IDS_MORVANE);
  SetTextFieldText(edit, nullptr);
  EXPECT_EQ(edit->text + u"/" + edit->typed, u"Morvane/");
  SetTextFieldTextFromStringId(edit, IDS_MORVANE);
  EXPECT_EQ(edit->typed, u"Morvane");

  EXPECT_EQ(TextToUtf8(NewEntryText(AppendEntry(Item("list"), Text("a"), false, 0)).get()), "a");
  WDGEntry node = AppendHierarchyEntry(Item("tree"), Text("b"), false, 0);
  EXPECT_EQ(TextToUtf8(NewHierarchyEntryText(node).get()), "b");

  QSText text = Text("stale");
  Gate().FailCall("itemText.Get");
  GetItemText(edit, text);
  EXPECT_EQ(TextToUtf8(text), "");
}

TEST_F(ItemsTest, JoinedTextsStayInsideTheBuffer) {
  sample.Open();
  Item("edit")->typed = u"ab";
  Item("more")->typed = u"cd";
  const std::pair<uint32_t, std::u16string_view> cases[] = {
      {1, u""}, {2, u"a"}, {3, u"ab"}, {4, u"ab "}, {7, u"ab cd"}, {8, u"ab cd; "}};
  for (const auto& [capacity, expected] : cases) {
    std::vector<char16_t> buffer(capacity);
    uint32_t position = 0;
    JoinItemTexts(Item("edit"), Item("more"), buffer.data(), position, capacity);
    EXPECT_TRUE(std::u16string_view(buffer.data(), position) == expected) << capacity;
  }
}

TEST_F(ItemsTest, EntriesAreAddedInOrderAndRemoved) {
  sample.Open();
  WDGItem popup = Item("popu");
  InsertEntrySorted(popup, Text("b"), true, 1);
  InsertEntrySortedUTF16(popup, u"d", false, 2);
  InsertEntrySorted(popup, Text("b"), true, 3);
  InsertEntrySortedFromStringId(popup, IDS_MORVANE, false, 4);
  AppendEntryUTF16(popup, u"a", false, 5);
  AppendEntryFromStringId(popup, IDS_MORVANE, false, 6);
  EXPECT_EQ(Entries(popup->list), "Morvane b [b] d a Morvane");
  EXPECT_EQ(GetSelectedEntryId(popup), 3);
  WDGEntry blank = InsertEntrySorted(popup, nullptr, false, 7);
  EXPECT_EQ(blank, popup->list.entries.front().get());
  EXPECT_EQ(AppendMarkedEntry(popup)->attributes, kEntrySeparator);

  popup->subList.Append();
  RemoveAllEntries(popup);
  EXPECT_TRUE(popup->list.entries.empty() && popup->subList.entries.empty());
  EXPECT_EQ(GetSelectedEntryId(popup), kNoEntryId);
}

TEST_F(ItemsTest, SelectionFollowsTheKindOfList) {
  sample.Open();
  const std::tuple<WDGItem, ListKind, const char*, const char*> cases[] = {
      {Item("list"), ListKind::kListBox, "a b [c]", "c"},
      {Item("many"), ListKind::kListBox, "a [b] [c]", "b"},
      {Item("popu"), ListKind::kPopup, "a b [c]", "c"},
      {Item("epop"), ListKind::kTextEditPopup, "a b [c]", "c"},
  };
  QSText shown = Text("");
  for (const auto& [item, kind, entries, selected] : cases) {
    for (const char* text : {"a", "b", "c"}) AppendEntry(item, Text(text), false, 0);
    SelectEntryByIndex(item, 1);
    SelectEntryByText(item, Text("c"));
    SelectEntryByText(item, Text("none"));
    SelectEntryByIndex(item, 3);
    GetSelectedEntryText(item, shown);
    EXPECT_EQ(ItemListKind(item), kind);
    EXPECT_EQ(Entries(item->list), entries);
    EXPECT_EQ(TextToUtf8(shown), selected);
  }
  SelectAllEntries(Item("many"), true);
  SelectEntry(GetSelectedEntry(Item("many")), false);
  EXPECT_EQ(Entries(Item("many")->list), "a [b] [c]");
  Item("epop")->Type("typed");
  GetSelectedEntryText(Item("epop"), shown);
  EXPECT_EQ(TextToUtf8(shown), "typed");
  EXPECT_EQ(ItemListKind(Item("chck")), ListKind::kPopup);

  WDGEntry parent = AppendHierarchyEntry(Item("tree"), Text("a"), true, 0);
  WDGEntryRec& child = parent->children.Append();
  SelectHierarchyEntry(&child, true);
  EXPECT_TRUE(child.selected && !parent->selected);
  AppendHierarchyEntry(Item("tree"), Text("b"), true, 0);
  EXPECT_FALSE(child.selected);
}

TEST_F(ItemsTest, EntryIconsShareOneScaledPictureList) {
  sample.Open();
  standin::Configuration::Get().displayScale = 1.25;
  standin::Icons::Get().own["A12_Lock.pdf"];
  WDGEntry first = AppendEntry(Item("list"), nullptr, false, 0);
  WDGEntry second = AppendEntry(Item("list"), nullptr, false, 0);
  SetListIconByName(first, "missing.png");
  SetListIconByName(first, nullptr);
  EXPECT_FALSE(Item("list")->pictures);
  SetListIconByName(first, "A12_Lock.pdf");
  SetListIconByName(second, "key.png");
  EXPECT_EQ(second->picture, 1);
  EXPECT_EQ(Item("list")->pictures->size.width, 22);

  WDGEntry editable = AppendEntry(Item("epop"), nullptr, false, 0);
  WDGEntry node = AppendHierarchyEntry(Item("tree"), nullptr, false, 0);
  SetEntryIcon(editable, "key.png");
  SetHierarchyEntryIcon(node, "key.png");
  EXPECT_TRUE(node->picture && !editable->picture);
}

TEST_F(ItemsTest, NullItemsAndItemsWithoutAListAreLeftAlone) {
  sample.Open();
  for (WDGItem item : {WDGItem{}, Item("chck")}) {
    QSText text = Text("stale");
    EXPECT_EQ(AppendEntry(item, text, true, 1), nullptr);
    EXPECT_EQ(AppendEntryUTF16(item, u"a", true, 1), nullptr);
    EXPECT_EQ(AppendHierarchyEntry(item, text, true, 1), nullptr);
    EXPECT_EQ(InsertEntrySorted(item, text, true, 1), nullptr);
    EXPECT_EQ(AppendMarkedEntry(item), nullptr);
    SelectAllEntries(item, true);
    SelectEntryByText(item, text);
    RemoveAllEntries(item);
    EXPECT_EQ(GetSelectedEntryId(item), kNoEntryId);
    GetSelectedEntryText(item, text);
    EXPECT_EQ(TextToUtf8(text), "");
    SetTextFieldAndReflow(item, text, {});
    EXPECT_EQ(CUITList(item).List(), nullptr);
  }
  SetListIconByName(nullptr, "key.png");
  EXPECT_EQ(ItemListKind(nullptr), ListKind::kNone);
  EXPECT_EQ(CUITPopupList(Item("popu")).List(), &Item("popu")->list);
  EXPECT_EQ(CUITHierarchyList(Item("tree")).List(), &Item("tree")->list);
}

// "note" is ten characters wide, and a line is 12 high.
TEST_F(ItemsTest, ItemsBelowMakeWayAndCloseTheGap) {
  const ItemId excluded[] = {ItemIdOf("stay"), 0};
  const char* const threeLines = "twenty-one characters";
  const struct {
    test::Layout layout;
    const char* text;
    ReflowOptions options;
    const char* edges;
    int32_t growth;
  } cases[] = {
      {test::kFlatLayout,
       threeLines,
       {excluded, false, true},
       "0-20 30-66 76-96 90-110 136-156",
       16},
      {test::kFlatLayout, "one", {}, "0-20 30-42 60-80 90-110 120-140", 0},
      {test::kFlatLayout, "one", {nullptr, true, false}, "0-20 30-42 52-72 82-102 112-132", 0},
      {test::kFlatLayout, "", {nullptr, true, true}, "0-20 30-50 30-50 60-80 90-110", -30},
      // The frame takes its two items along, and they do not move a second time.
      {test::kTreeLayout, threeLines, {}, "0-20 30-66 76-136 76-96 106-126", 0},
      {test::kTreeLayout, "", {nullptr, true, true}, "0-20 30-50 30-90 30-50 60-80", -30},
  };
  for (const auto& row : cases) {
    const auto reflow = [&](WDGDialogRec& dialog) {
      const int32_t bottom = dialog.window->Bounds().bottom;
      SetTextFieldAndReflow(&dialog["note"], Text(row.text), row.options);
      EXPECT_EQ(Edges(dialog), row.edges);
      EXPECT_EQ(dialog.window->Bounds().bottom - bottom, row.growth) << row.edges;
      EXPECT_EQ(dialog["note"].visible, *row.text != 0);
    };
    Run(reflow, row.layout);
  }
}

TEST_F(ItemsTest, HidingTheLastItemShrinksItsContainerAndUnsetCoordinatesStay) {
  const ReflowOptions shrink = {nullptr, true, true};
  Run(
      [&](WDGDialogRec& dialog) {
        EXPECT_EQ(FindItemContainerVisual(&dialog, ItemIdOf("in_2")), &dialog["fram"]);
        ShowItemAndReflow(&dialog["in_2"], false, shrink);
        EXPECT_EQ(Edges(dialog), "0-20 30-50 60-93 60-80 90-110");
        EXPECT_TRUE(dialog.needsRedraw && !dialog.autoLayout);
      },
      test::kTreeLayout);
  Run(
      [&](WDGDialogRec& dialog) {
        dialog["last"].bounds.top = kUnsetCoordinate;
        dialog["stay"].bounds.bottom = kUnsetCoordinate;
        ShowItemAndReflow(&dialog["note"], false, shrink);
        EXPECT_EQ(Edges(dialog), "0-20 30-50 30-50 60-32767 32767-140");
        // No item below it has a place, so there is no gap to close.
        dialog["stay"].bounds.bottom = 80;
        dialog.needsRedraw = false;
        ShowItemAndReflow(&dialog["stay"], false, shrink);
        EXPECT_FALSE(dialog.needsRedraw);
      },
      test::kFlatLayout);
}

}  // namespace
}  // namespace veltr
