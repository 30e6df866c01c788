/*
 * Runs a modal dialog that offers two exclusive ways to protect a document: a list of users with
 * roles, or a named template. InitItems fills the controls, and Notify turns the id of the
 * notified item into a step: a change of mode, a new user, or the choice of a template on OK.
 * Results stay in the object, where the caller reads them once RunSettingsDialog has returned.
 * Users and roles are kept as bytes in the host's encoding for documents, and become host texts
 * only to be shown.
 */
#include "win/src/settings_dialog.h"

#include <utility>

#include "dialogs/environment.h"
#include "dialogs/item_lists.h"
#include "dialogs/item_texts.h"
#include "host/frame.h"
#include "host/handles.h"
#include "platform/morvane/pd_model.h"
#include "platform/morvane/qs_extra.h"
#include "resources/resource_module.h"
#include "win/src/list_view.h"

namespace veltr {
namespace {

// As in settings_dialog.evef.
constexpr int32_t kLayoutId = 128;
constexpr ItemId kUserModeButton = ItemIdOf("rbn1");
constexpr ItemId kUserList = ItemIdOf("lst1");
constexpr ItemId kUserField = ItemIdOf("edt1");
constexpr ItemId kRolePopup = ItemIdOf("pop1");
constexpr ItemId kAddButton = ItemIdOf("Addp");
constexpr ItemId kTemplateModeButton = ItemIdOf("rbn2");
constexpr ItemId kTemplatePopup = ItemIdOf("pop2");

// Every template entry gets this same id, so an entry can be told from the others only by its
// text.
constexpr int32_t kTemplateEntryId = 1;
constexpr ColumnWidths kColumnWidths = {200, 200, 20};

const TextOps& Texts() { return gQSExtraHFT->texts; }

UniqueText TemplateText(const std::string& name) {
  return UniqueText(Texts().FromEncoded(name.c_str(), TextEncoding::kHostDefault));
}

// The encoding differs from that of TemplateText, so the two conversions must not be swapped.
// FromHostBytes is the inverse of this one.
std::string ToHostBytes(const UniqueText& text) {
  return Texts().GetCharset(text.get(), gPDModelHFT->GetHostEncoding());
}

UniqueText FromHostBytes(const std::string& bytes) {
  return UniqueText(Texts().FromCharset(bytes.c_str(), gPDModelHFT->GetHostEncoding()));
}

}  // namespace

CWDG_RMS_SettigsDlg::CWDG_RMS_SettigsDlg(std::vector<std::string> templateNames,
                                         std::shared_ptr<void> context, std::string currentUser)
    : currentUser_(std::move(currentUser)),
      templateNames_(std::move(templateNames)),
      context_(std::move(context)) {}

// Without a notified item the id is 0, which falls to the default case. Our own step precedes the
// base class's, so an error raised in ChooseTemplate leaves before the base class hears of the OK.
void CWDG_RMS_SettigsDlg::Notify(const char* notifier) {
  WDGItem item = Wdg().dialogs.GetNotifiedItem(HostDialog());
  switch (const ItemId id = item ? Wdg().items.GetId(item) : 0) {
    case kUserModeButton:
    case kTemplateModeButton:
      mode_ = id == kTemplateModeButton ? Mode::kTemplate : Mode::kUserPermissions;
      EnableControls();
      break;
    case kAddButton: AddUser(); break;
    case kOkItemId: ChooseTemplate(); break;
    default: break;
  }
  CMorvWDGDialog::Notify(notifier);
}

void CWDG_RMS_SettigsDlg::InitItems() {
  for (const std::string& name : templateNames_) {
    AppendEntry(FindItem(kTemplatePopup), TemplateText(name).get(), /*select=*/true,
                kTemplateEntryId);
  }

  const CUITMultiColumnListView view(FindItem(kUserList));
  const auto addColumn = [&view](uint32_t index, const char* title) {
    return AddListViewColumn(view, index, ToWide(title), index, kColumnWidths, kColumnAlignLeft);
  };
  // The columns must exist before AddRow, which addresses its cells by these ids.
  userColumn_ = addColumn(0, "User");
  roleColumn_ = addColumn(1, "Role");
  // This row is for display only: users_ does not get it, so Users() does not report the current
  // user.
  AddRow(TextFromUtf8(currentUser_).get(), TextFromUtf8("AUTHOR").get());
  EnableControls();
}

void CWDG_RMS_SettigsDlg::EnableControls() {
  const bool byUsers = mode_ == Mode::kUserPermissions;
  for (const ItemId id : {kUserList, kUserField, kRolePopup, kAddButton}) {
    Wdg().items.SetEnabled(FindItem(id), byUsers);
  }
  Wdg().items.SetEnabled(FindItem(kTemplatePopup), !byUsers);
  if (!byUsers) return;
  for (const auto& [user, role] : users_)
    AddRow(FromHostBytes(user).get(), FromHostBytes(role).get());
}

void CWDG_RMS_SettigsDlg::AddRow(QSText user, QSText role) {
  const CUITMultiColumnListView view(FindItem(kUserList));
  auto row = static_cast<uint32_t>(rowIndexes_.size());
  // The host gets the index by address, so the value used from here on is the one that it leaves
  // there.
  Wdg().listViews.AddRow(view.List(), &row);
  rowIndexes_.push_back(row);
  SetListViewCell(view, userColumn_, row, user);
  SetListViewCell(view, roleColumn_, row, role);
}

void CWDG_RMS_SettigsDlg::AddUser() {
  const UniqueText user = NewTextFieldText(FindItem(kUserField));
  const UniqueText role = NewTextFieldText(FindItem(kRolePopup));
  if (Texts().IsEmpty(user.get()) || Texts().IsEmpty(role.get())) return;
  // Both conversions are done before anything changes, so an exception here leaves neither a row
  // nor a permission.
  std::pair permission(ToHostBytes(user), ToHostBytes(role));
  // The row comes first, so that a failure gives nobody a role that the list does not show.
  AddRow(user.get(), role.get());
  // An existing key is left alone: a user added as AUTHOR and then with another role stays AUTHOR
  // here.
  users_.insert(std::move(permission));
}

void CWDG_RMS_SettigsDlg::ChooseTemplate() {
  if (!Wdg().items.IsChecked(FindItem(kTemplateModeButton))) return;
  WDGItem popup = FindItem(kTemplatePopup);
  const UniqueText shown = NewTextFieldText(popup);
  // A choice that could not be read must keep the dialog open, and not pass for none.
  if (Texts().IsEmpty(shown.get()) && Wdg().fieldText.GetLength(popup) > 0)
    RaiseHostError(LastHostError());
  // The text is compared because the ids are all alike. With no match, chosenTemplate_ keeps its
  // value.
  for (const std::string& name : templateNames_) {
    if (Texts().Compare(shown.get(), TemplateText(name).get()) == 0) chosenTemplate_ = name;
  }
}

ItemId RunSettingsDialog(CWDG_RMS_SettigsDlg& dialog) {
  return dialog.Modal(kDialogStartsVisible, CurrentResourceContext(), GetActiveDocument(),
                      "test dlg", kLayoutId, kModalDialogStyle);
}

}  // namespace veltr
