// Between one text and a list of them.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace veltr::VELTRUtils {

// The names, parent first, with backslashes between them.
std::string JoinLabelNameHierarchy(const std::list<std::string>& names);

// The stretches of `text` between any of the `delimiters`; none is empty.
std::vector<std::string> SplitString(std::string_view text, std::string_view delimiters);

}  // namespace veltr::VELTRUtils
