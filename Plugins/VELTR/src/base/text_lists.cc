/*
 * Joins names into one backslash-separated text, and splits a text at any of a set of delimiter
 * characters.
 */
#include "base/text_lists.h"

namespace veltr::VELTRUtils {

std::string JoinLabelNameHierarchy(const std::list<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined.append(name).append("\\");
  // An empty list has added no backslash, and pop_back on an empty string is undefined.
  if (!names.empty()) joined.pop_back();
  return joined;
}

std::vector<std::string> SplitString(std::string_view text, std::string_view delimiters) {
  std::vector<std::string> tokens;
  size_t start = text.find_first_not_of(delimiters);
  while (start != std::string_view::npos) {
    const size_t end = text.find_first_of(delimiters, start);
    tokens.emplace_back(text.substr(start, end - start));
    // After the last token `end` is npos, and a search from there finds nothing, which ends the
    // loop. ";;a;b" split at ";" gives "a" and "b".
    start = text.find_first_not_of(delimiters, end);
  }
  return tokens;
}

}  // namespace veltr::VELTRUtils
