// The bits of PDF syntax that the host writes and reads by itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace standin {

// A literal string where that is readable and `hex` is clear, else a hexadecimal one.
std::string StringSyntax(std::string_view bytes, bool hex = false);
// With its slash.
std::string NameSyntax(std::string_view name);

// How far a page's content is from closing all that it opens, and nothing else.
struct Nesting {
  size_t strayRestores = 0;  // "Q" without a "q".
  size_t openSaves = 0;      // "q" without a "Q".
  size_t openSequences = 0;  // "BMC" or "BDC" without an "EMC".
  bool openText = false;     // "BT" without an "ET".
};

Nesting MeasureNesting(std::string_view content);

}  // namespace standin
