/*
 * Turns the two report structs into what a command prints. The text overloads build rows and leave
 * the alignment to Table, with "(none)" for what is empty. The JSON overloads build one object and
 * pass it to Dump, with empty strings left empty. Both forms of the policy report take its default
 * label from DefaultPath.
 */
#include "standins/cli/reports.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "standins/cli/console.h"

namespace standin::cli {
namespace {

using nlohmann::json;

constexpr size_t kIndent = 2;

// Bytes that are not valid UTF-8 are replaced; by default the library would throw, and one odd
// title would cost the whole report.
std::string Dump(const json& value) {
  return value.dump(kIndent, ' ', false, json::error_handler_t::replace) + "\n";
}

// Two columns, the second as far to the right as the first needs.
std::string Table(const std::vector<std::pair<std::string, std::string>>& rows) {
  size_t width = 0;
  for (const auto& [name, value] : rows) width = std::max(width, name.size());
  std::string text;
  for (const auto& [name, value] : rows) {
    // With "Protected:" as the longest name, 10 characters, "Title:" gets 10 + 2 - 6 = 6 spaces.
    // An empty value gets none, so the line does not end in blanks.
    const std::string padding(value.empty() ? 0 : width + kIndent - name.size(), ' ');
    text.append(name).append(padding).append(OneLine(value)).append("\n");
  }
  return text;
}

std::string YesOrNo(bool value) { return value ? "yes" : "no"; }
std::string OrNone(const std::string& text) { return text.empty() ? "(none)" : text; }

// Empty when no label has the default id.
std::string DefaultPath(const PolicyReport& report) {
  for (const Label& label : report.labels) {
    if (label.id == report.defaultLabelId) return label.path;
  }
  return {};
}

// The labels from `next` on that lie at `depth`, each with its children.
json Subtree(const std::vector<Label>& labels, size_t& next, size_t depth) {
  // `next` is shared by all levels of the recursion, so each label is taken once. With the depths
  // 0, 1, 1, 0 the outer call takes the first, the inner call takes the two children and stops at
  // the fourth, and the outer call goes on there. This needs each parent directly before its
  // children.
  json tree = json::array();
  while (next < labels.size() && labels[next].depth == depth) {
    const Label& label = labels[next++];
    tree.push_back({{"id", label.id},
                    {"name", label.name},
                    {"path", label.path},
                    {"description", label.description},
                    {"color", label.color},
                    {"sensitivity", label.sensitivity},
                    {"children", Subtree(labels, next, depth + 1)}});
  }
  return tree;
}

}  // namespace

std::string AsText(const PolicyReport& report) {
  std::vector<std::pair<std::string, std::string>> rows;
  rows.reserve(report.labels.size());
  for (const Label& label : report.labels) {
    // Table cleans only its second column, so the path is cleaned here, and before the indent is
    // added, as OneLine would drop leading spaces.
    rows.emplace_back(std::string(label.depth * kIndent, ' ') + OneLine(label.path),
                      label.description);
  }
  // Two tables, so that long label paths do not push these values to the right.
  return Table(rows) + "\n" +
         Table({{"Default:", OrNone(DefaultPath(report))},
                {"Mandatory:", YesOrNo(report.mandatory)}});
}

std::string AsJson(const PolicyReport& report) {
  size_t next = 0;
  return Dump({{"labels", Subtree(report.labels, next, 0)},
               {"default", DefaultPath(report)},
               {"mandatory", report.mandatory}});
}

std::string AsText(const FileReport& report) {
  std::string allowed;
  for (const auto& [action, isAllowed] : report.may) {
    if (isAllowed) allowed += (allowed.empty() ? "" : ", ") + action;
  }
  return Table({{"Title:", OrNone(report.title)},
                {"Pages:", std::to_string(report.pages)},
                {"Label:", OrNone(report.label)},
                {"Protected:", YesOrNo(report.isProtected)},
                {"You may:", allowed}});
}

std::string AsJson(const FileReport& report) {
  // Starts as an object, so that no actions would give {} rather than null. The library sorts its
  // keys, so JSON does not keep the order of `may`.
  json may = json::object();
  for (const auto& [action, isAllowed] : report.may) may[action] = isAllowed;
  return Dump({{"protected", report.isProtected},
               {"label", report.label},
               {"title", report.title},
               {"pages", report.pages},
               {"may", may}});
}

}  // namespace standin::cli
