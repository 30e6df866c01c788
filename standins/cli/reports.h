// What the commands print, for people and as JSON.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "standins/cli/label_service.h"

namespace standin::cli {

struct PolicyReport {
  // In the order of LabelService::Labels, which the JSON tree relies on.
  std::vector<Label> labels;
  std::string defaultLabelId;
  bool mandatory = false;
};

struct FileReport {
  bool isProtected = false;
  // Empty when the document has no label.
  std::string label;
  std::string title;
  size_t pages = 0;
  // Pairs rather than a map, so that the text report lists the actions in the order they were
  // added.
  std::vector<std::pair<std::string, bool>> may;
};

std::string AsText(const PolicyReport& report);
std::string AsJson(const PolicyReport& report);
std::string AsText(const FileReport& report);
std::string AsJson(const FileReport& report);

}  // namespace standin::cli
