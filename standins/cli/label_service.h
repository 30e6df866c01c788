#pragma once

#include <string>
#include <vector>

#include "model/exported_table.h"
#include "model/label_info.h"
#include "standins/host/account/user.h"
#include "standins/host/documents/document.h"

namespace standin::cli {

struct Label : veltr::LabelInfo {
  std::string path;  // As in "Confidential/Staff".
  size_t depth = 0;
};

// The plug-in's exported table, as the host's label menu uses it. What fails throws
// std::runtime_error, with the best reason that the host can tell.
class LabelService {
 public:
  LabelService();

  // Each parent directly before its children.
  std::vector<Label> Labels() const;
  // By id or by path; only a label that can be applied.
  Label Find(const std::string& text) const;
  std::string DefaultLabelId() const;
  bool IsLabelRequired() const;
  bool TakesPermissions(const Label& label) const;

  // The names of the document's label and its parents, joined by "\"; empty for no label.
  std::string NamesOf(Document& document) const;

  // The three changes refuse a protected document that the user may not edit, before the
  // plug-in is asked to change anything.
  void Set(Document& document, const Label& label) const;
  // For a label with user-defined permissions, which always replace those that were.
  void SetWithPermissions(Document& document, const Label& label) const;
  void Remove(Document& document) const;

  void SignOut() const;

 private:
  bool EditPermissions(Document& document, const Label& label) const;

  const veltr::VELTRTable* table_;
};

// Whether the plug-in has asked who the user is, and got no answer.
bool LacksUser();

inline constexpr char kNoUser[] = "nobody is signed in: give --user EMAIL";

}  // namespace standin::cli
