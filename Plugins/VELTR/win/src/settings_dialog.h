// The dialog in which the user chooses how to protect a document.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/morv_dialog.h"

namespace veltr {

class CWDG_RMS_SettigsDlg : public CMorvWDGDialog {
 public:
  enum class Mode : uint32_t { kUserPermissions = 1, kTemplate = 2 };

  // The names are in the host's default encoding, and the user in UTF-8. `context` is only kept
  // alive.
  CWDG_RMS_SettigsDlg(std::vector<std::string> templateNames, std::shared_ptr<void> context,
                      std::string currentUser);

  void Notify(const char* notifier) override;
  void InitItems() override;
  bool ValidateAndCommit() override { return true; }
  void OnDestroy() override {}

  Mode GetMode() const { return mode_; }
  // Empty unless the user has confirmed the dialog with a template chosen.
  const std::string& ChosenTemplate() const { return chosenTemplate_; }
  // Each user's first role, both in the host's encoding for documents.
  const std::map<std::string, std::string>& Users() const { return users_; }

 private:
  void EnableControls();
  void AddRow(QSText user, QSText role);
  void AddUser();
  void ChooseTemplate();

  Mode mode_ = Mode::kUserPermissions;
  std::string currentUser_;
  std::vector<std::string> templateNames_;
  std::string chosenTemplate_;
  std::map<std::string, std::string> users_;
  std::vector<uint32_t> rowIndexes_;  // One for each row, so its size is the next row's index.
  uint32_t userColumn_ = 0;
  uint32_t roleColumn_ = 0;
  std::shared_ptr<void> context_;
};

// Answers kOkItemId when the user has confirmed. The layout is looked for in the current resource
// context: see StWDGResourceContext.
ItemId RunSettingsDialog(CWDG_RMS_SettigsDlg& dialog);

}  // namespace veltr
