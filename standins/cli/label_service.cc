/*
 * Calls the entries of the plug-in's exported table and turns their bare answers into labels, or
 * into exceptions that carry a reason. Labels adds paths and depths to the plug-in's flat list,
 * and Find picks from it one label that can be applied. Setting and removing a label both go
 * through ChangeLabel, which checks the right to edit first and explains a refusal from the
 * questions and answers that the shared User holds.
 */
#include "standins/cli/label_service.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/os/c_heap.h"
#include "standins/host/account/credentials.h"
#include "standins/host/documents/xmp_packet.h"
#include "standins/host/gate.h"
#include "standins/host/tables.h"
#include "standins/host/ui/alerts.h"

namespace standin::cli {
namespace {

using Question = User::Question;

[[noreturn]] void Fail(const std::string& reason) { throw std::runtime_error(reason); }

[[noreturn]] void FailToGetPolicy() {
  Fail(LacksUser() ? kNoUser : "the label policy cannot be fetched");
}

// Label paths are joined here with "/", the plug-in's names with "\". Comparing both in this form
// makes "Confidential\Staff" equal to "Confidential/Staff".
std::string WithSlashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// Protection that merely stays as it was does not count: the data to come must differ from the
// current data.
bool IsNewlyProtected(const Document& document) {
  const Protection& next = document.security.Next();
  return next.IsSet() && next.data != document.security.Current().data;
}

// The plug-in answers only yes or no, so the reason is taken from what it asked. Whoever may not
// edit a protected document may not change its label either, even where the plug-in would keep
// its protection: a new label can take off the markings that tell readers what the document is.
template <typename Change>
void ChangeLabel(Document& document, Change change) {
  if (!document.security.Allows(kOperationEdit)) {
    Fail("you do not have permission to edit this document, so you may not change its label");
  }
  // Read before the change runs, so that the reason given below rests on the rights as they stood
  // beforehand.
  const bool maySecure = document.security.Allows(kOperationSecure);
  if (change()) return;

  // The first reason that fits wins, from the most basic to the most particular, so somebody who
  // is not signed in is not told about a justification. That a question was asked proves nothing
  // alone, as it may have been answered; the answer must be missing too.
  const User& user = User::Get();
  if (LacksUser()) Fail(kNoUser);
  if (!maySecure) Fail("you do not have permission to change this document's protection");
  if (user.TimesAsked(Question::kJustification) > 0 && user.justification.empty()) {
    Fail("lowering or removing a label needs a justification: give --justification TEXT");
  }
  if (user.TimesAsked(Question::kPermissions) > 0 && !user.permissions) {
    Fail("the label needs user-defined permissions: give --grant EMAIL=LEVEL");
  }
  Fail("the label of " + document.file.string() + " could not be changed");
}

}  // namespace

// An empty address alone is no failure, since a saved sign-in can spare the plug-in the question.
bool LacksUser() {
  return User::Get().email.empty() && User::Get().TimesAsked(Question::kEmail) > 0;
}

// Throws when the table is not found, so the other methods can use `table_` without a check.
LabelService::LabelService()
    : table_(static_cast<const veltr::VELTRTable*>(
          Tables::Get().Find(veltr::kVELTRTableName, veltr::kVELTRTableVersion))) {
  if (!table_) Fail("the plug-in offers no label services");
}

// A label learns its path and depth from its parent, which must already be in `labels`. If
// "Confidential" at index 1 names the child "s1", the later entry "s1" called "Staff" gets the
// path "Confidential/Staff" and depth 1. A label that no earlier one has named as a child stays at
// depth 0.
std::vector<Label> LabelService::Labels() const {
  int32_t failed = 0;
  const std::vector<veltr::LabelInfo> listed =
      CallPlugin(table_->GetSensitivityLabelsData, &failed);
  if (failed) FailToGetPolicy();

  std::vector<Label> labels;
  std::map<std::string, size_t> parents;  // Where each child's parent is in `labels`.
  for (const veltr::LabelInfo& info : listed) {
    Label label = {info, info.name};
    if (const auto parent = parents.find(info.id); parent != parents.end()) {
      label.path = labels[parent->second].path + "/" + info.name;
      label.depth = labels[parent->second].depth + 1;
    }
    // The size before push_back is the index this label is about to get. Indexes stay good when
    // the vector grows, where pointers would not.
    for (const std::string& child : info.childrenIDs) parents[child] = labels.size();
    labels.push_back(std::move(label));
  }
  return labels;
}

// Either kind of slash will do in a path, but case counts. Two labels can share a path, and then
// only the id tells them apart.
Label LabelService::Find(const std::string& text) const {
  std::vector<Label> matches = Labels();
  std::erase_if(matches, [&](const Label& label) {
    return label.id != text && WithSlashes(label.path) != WithSlashes(text);
  });
  if (matches.empty()) Fail("unknown label \"" + text + "\": see `morvane labels`");
  if (matches.size() > 1) Fail("several labels are called \"" + text + "\": give the id of one");
  if (!matches.front().childrenIDs.empty()) {
    Fail("the label \"" + text + "\" only groups others: choose one of them");
  }
  return matches.front();
}

std::string LabelService::DefaultLabelId() const {
  std::string id;
  if (CallPlugin(table_->ShowDefaultLabel, &id) != 0) FailToGetPolicy();
  return id;
}

bool LabelService::IsLabelRequired() const {
  QSBool required = false;
  if (CallPlugin(table_->IsLabellingRequired, &required) != 0) FailToGetPolicy();
  return required;
}

// Only 1 means yes; every other answer counts as no.
bool LabelService::TakesPermissions(const Label& label) const {
  return CallPlugin(table_->IsUDPLabel, label.id.c_str()) == 1;
}

std::string LabelService::NamesOf(Document& document) const {
  int32_t count = 0;
  // The array and its first string are separate C heap blocks, each with its own owner here. The
  // text is copied into the result before the string's block is freed.
  const os::CHeapPtr<char*> names(CallPlugin(table_->GetDocLabelNames, &document, &count));
  if (names && count > 0) return os::CHeapPtr<char>(*names).get();

  // The answer is the same when the policy is out of reach, and then it would be a lie.
  std::string packet;
  try {
    packet = ReadXmpPacket(document).value_or("");
  } catch (const HostError&) {
    // A packet that cannot be read names no label.
  }
  // Called only for its exception: the document mentions a label, so an empty answer can be
  // believed only if the policy can be fetched.
  if (packet.find("MSIP_Label") != std::string::npos) DefaultLabelId();
  return {};
}

void LabelService::Set(Document& document, const Label& label) const {
  // A protected document is updated even when the plug-in finds no label id in it.
  const bool updates =
      document.security.Current().IsSet() || !CallPlugin(table_->GetDocLabelId, &document).empty();
  ChangeLabel(document, [&] {
    return CallPlugin(updates ? table_->UpdateLabel : table_->ApplyLabel, document.View(),
                      label.id.c_str());
  });
}

// If the protected document already has this label, only its permissions are edited; otherwise the
// label is set like any other.
void LabelService::SetWithPermissions(Document& document, const Label& label) const {
  if (document.security.Current().IsSet() &&
      WithSlashes(NamesOf(document)) == WithSlashes(label.path)) {
    ChangeLabel(document, [&] { return EditPermissions(document, label); });
  } else {
    Set(document, label);
  }
  // Checked on both ways, because the plug-in's yes does not show that new permissions came with
  // it.
  if (!IsNewlyProtected(document)) Fail("the permissions could not be applied");
}

// Here the host shows the permissions dialog by itself, and hands the answer over.
bool LabelService::EditPermissions(Document& document, const Label& label) const {
  // Asked first, since the answer is read from the same User just below. Without one, false lets
  // ChangeLabel name the missing permissions.
  User::Get().Ask(Question::kPermissions);
  const std::optional<User::Permissions>& answer = User::Get().permissions;
  if (!answer) return false;

  // Parallel arrays: entry i of each comes from grant i. They point into the strings of `answer`,
  // which must stay unchanged until the call returns.
  std::vector<const char*> users;
  std::vector<const char*> levels;
  for (const User::Grant& grant : answer->grants) {
    users.push_back(grant.email.c_str());
    levels.push_back(grant.level.c_str());
  }
  return CallPlugin(table_->EditMIPUDPLabel, document.View(), label.id.c_str(),
                    answer->expiry.c_str(), answer->extract, answer->print, users.data(),
                    levels.data(), std::ssize(users), true);
}

void LabelService::Remove(Document& document) const {
  if (IsLabelRequired()) Fail("the policy requires a label: give the file another one instead");
  ChangeLabel(document, [&] {
    // A yes is not enough: if protection would remain on the document, the removal counts as
    // refused.
    return CallPlugin(table_->RemoveLabel, document.View()) && !document.security.Next().IsSet();
  });
}

// The entry also answers false when nobody was signed in, which is no failure.
void LabelService::SignOut() const {
  // Must come before the call, so that the yes is ready when the plug-in asks.
  Alerts::Get().Script({kAlertYes});
  CallPlugin(table_->ClearCredentials);
  // The entry's own answer is ignored, so a failed write of the credentials file is what reveals
  // that signing out did not last.
  if (Credentials::Get().lostAChange) Fail("cannot write " + Credentials::File().string());
}

}  // namespace standin::cli
