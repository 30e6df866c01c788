/*
 * Turns a textual dialog layout from a module's resources into the items, texts and bounds of a
 * dialog record. Next yields one element at a time, and ReadChildren and ReadItem call each other
 * to follow nested containers, sharing the line stream so that each resumes where the other
 * stopped. Positions are worked out in the same pass: a container's size is known once its end
 * line is read, and then decides where its next sibling goes. Malformed input is reported through
 * Reject, which throws.
 */
#include "standins/host/dialogs/layout.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>

#include "standins/host/dialogs/dialog.h"
#include "standins/host/dialogs/toolkit.h"
#include "standins/host/error.h"
#include "standins/host/ui/resources.h"
#include "standins/host/values/charsets.h"

namespace standin {
namespace {

constexpr int32_t kSpacing = 10;
constexpr int32_t kItemWidth = 100;
constexpr int32_t kItemHeight = 20;
constexpr std::string_view kKeyPrefix = "$$$";

// row, column and gap share one type, as do ok and button, so ReadItem still looks at the word to
// tell them apart.
constexpr std::pair<std::string_view, const char*> kItemTypes[] = {
    {"button", kButtonType},
    {"checkbox", kCheckBoxType},
    {"cluster", kClusterType},
    {"column", kItemGroupType},
    {"edit_popup", kEditPopupType},
    {"edit_text", kEditTextType},
    {"gap", kItemGroupType},
    {"hierarchy_list", kHierarchyListType},
    {"list_box", kListBoxType},
    {"mclv", kListViewType},
    {"ok", kButtonType},
    {"popup", kPopupType},
    {"radio", kRadioButtonType},
    {"row", kItemGroupType},
    {"static_text", kStaticTextType},
};

[[noreturn]] void Reject(const std::string& what) {
  throw HostError(kHostErrGeneral, "a dialog layout has " + what);
}

struct Element {
  std::string Text(const std::string& key) const {
    const auto found = properties.find(key);
    return found != properties.end() ? found->second : "";
  }

  int32_t Number(const std::string& key, int32_t fallback = 0) const {
    const std::string text = Text(key);
    if (text.empty()) return fallback;
    const char* end = text.data() + text.size();
    // The fallback doubles as the result. The whole text must be a number within range, so "12px"
    // is rejected.
    const auto [stop, error] = std::from_chars(text.data(), end, fallback);
    if (error != std::errc() || stop != end) Reject("no number for " + key);
    return fallback;
  }

  bool Flag(const std::string& key) const { return Text(key) == "true"; }

  ItemId Id() const {
    const std::string id = Text("id");
    // Four characters go to ItemIdOf as they are, even digits: "1000" is taken as characters,
    // "128" as a number.
    return id.size() == sizeof(ItemId) ? ItemIdOf({id[0], id[1], id[2], id[3], 0}) : Number("id");
  }

  std::string word;
  std::map<std::string, std::string> properties;
};

const char* TypeOf(const Element& element) {
  for (const auto& [word, type] : kItemTypes) {
    if (word == element.word) return type;
  }
  Reject("the unknown element " + element.word);
}

class LayoutReader {
 public:
  LayoutReader(HostModule module, std::string_view layout, WDGDialogRec& dialog)
      : module_(module), lines_(std::string(layout)), dialog_(dialog) {}

  void ReadDialog() {
    const Element element = Next();
    if (element.word != "dialog") Reject("no dialog");
    dialog_.title = Resolve(element.Text("name"));
    dialog_.onToolkit = element.Text("toolkit") != "false";
    ReadChildren(dialog_.root, /*sideBySide=*/false, /*lastWord=*/"");
    // A width or height in the dialog's own line replaces the extent that the items have grown to,
    // even if it is smaller.
    dialog_.root.bounds = {0, 0, element.Number("width", dialog_.root.bounds.right),
                           element.Number("height", dialog_.root.bounds.bottom)};
  }

 private:
  // One without a word at the end of the text.
  Element Next() {
    for (std::string line; std::getline(lines_, line);) {
      std::istringstream words(line);
      Element element;
      if (!(words >> element.word) || element.word.front() == '#') continue;
      // For name="Save" the key is name and the value Save. At the end of the line getline fails
      // and ends the loop, while a key without a value is rejected.
      for (std::string key; std::getline(words >> std::ws, key, '=');) {
        if (!(words >> std::quoted(element.properties[key]))) Reject("no value for " + key);
      }
      return element;
    }
    return {};
  }

  std::u16string Resolve(const std::string& name) const {
    if (!name.starts_with(kKeyPrefix)) return FromUtf8(name);
    return FromUtf8(FindDictionaryString(module_, name.substr(kKeyPrefix.size())).value_or(name));
  }

  // They begin at the parent's top left corner, and the parent grows around them.
  void ReadChildren(UITObjectRec& parent, bool sideBySide, std::string_view lastWord) {
    int32_t left = parent.bounds.left;
    int32_t top = parent.bounds.top;
    // The dialog itself ends with the text, where Next gives an empty word. Inside a container the
    // same empty word means that its end line is missing.
    for (Element element = Next(); element.word != lastWord; element = Next()) {
      if (element.word.empty()) Reject("a container without an end");
      if (element.word == "entry") {
        ReadEntry(element, parent);
        continue;
      }
      // Taken after ReadItem has dealt with the item's children, so a container counts with its
      // full size. In a row that begins at 0, two items of width 100 cover 0 to 100 and 110 to
      // 210, and the row's right edge becomes 210.
      const DeviceRect bounds = ReadItem(element, parent, left, top).bounds;
      if (sideBySide) {
        left = bounds.right + kSpacing;
      } else {
        top = bounds.bottom + kSpacing;
      }
      parent.bounds.right = std::max(parent.bounds.right, bounds.right);
      parent.bounds.bottom = std::max(parent.bounds.bottom, bounds.bottom);
    }
  }

  WDGItemRec& ReadItem(const Element& element, UITObjectRec& parent, int32_t left, int32_t top) {
    WDGItemRec& item = dialog_.Add(TypeOf(element), parent);
    const bool isOk = element.word == "ok";
    item.id = isOk ? kOkItemId : element.Id();
    item.text = Resolve(element.Text(isOk ? "ok_name" : "name"));
    item.typed = Resolve(element.Text("initial"));
    item.closesDialog = isOk || element.Flag("closes");
    item.style = element.Flag("multiple") ? kMultipleSelection : 0;
    item.radioGroup = element.Text("group");
    // insert reports true for the first radio button of a group, so that one starts out checked.
    // The type is tested first to keep other items from claiming a group.
    item.checked = item.type == kRadioButtonType && radioGroups_.insert(item.radioGroup).second;

    const bool isFrame = item.IsContainer();
    const int32_t width = std::max(element.Number("width", isFrame ? 0 : kItemWidth),
                                   element.Number("char_count_width") * kCharacterWidth);
    const int32_t height = element.Number("height", isFrame ? 0 : kItemHeight);
    item.bounds = {left, top, left + width, top + height};
    // A gap has no children, so no end line is looked for.
    if (isFrame && element.word != "gap") ReadChildren(item, element.word == "row", "end");
    return item;
  }

  void ReadEntry(const Element& element, const UITObjectRec& parent) const {
    // An entry belongs to the item read just before it in the same container.
    WDGItem item = parent.children.empty() ? nullptr : parent.children.back()->item;
    if (!item || !(item->IsPopup() || item->IsListBox())) Reject("an entry outside of a list");
    WDGEntryRec& entry = item->list.Append();
    entry.text = Resolve(element.Text("name"));
    if (element.Flag("selected")) entry.Activate();
  }

  HostModule module_;
  std::istringstream lines_;
  WDGDialogRec& dialog_;
  std::set<std::string> radioGroups_;
};

}  // namespace

void ReadLayout(HostModule module, int32_t id, WDGDialogRec& dialog) {
  const auto layout = os::FindModuleResource(module, "EVEF", std::to_string(id));
  if (!layout) throw HostError(kHostErrGeneral, "a dialog layout is missing");
  // An error in here leaves the record half filled, which Create can discard because it has not
  // lent it yet.
  LayoutReader(module, *layout, dialog).ReadDialog();
}

}  // namespace standin
