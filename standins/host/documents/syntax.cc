/*
 * Writes strings and names in PDF syntax, and measures what a content stream leaves open.
 * MeasureNesting draws words from an OperatorScanner, which steps over names, comments, literal
 * strings and inline images so that their bytes are not taken for operators. The scanner works on
 * views into the caller's content and copies nothing.
 */
#include "standins/host/documents/syntax.h"

#include <algorithm>

namespace standin {
namespace {

using namespace std::string_view_literals;

// The suffix keeps the NUL at the end, where a plain literal would be cut off.
constexpr std::string_view kWhiteSpace = " \n\r\t\f\0"sv;
constexpr std::string_view kDelimiters = "()<>[]{}/%";

bool IsWhite(char c) { return kWhiteSpace.find(c) != std::string_view::npos; }
bool IsRegular(char c) { return !IsWhite(c) && kDelimiters.find(c) == std::string_view::npos; }
bool IsPrintable(char c) { return c >= ' ' && c <= '~'; }

void AppendHex(std::string& text, char c) {
  constexpr char kDigits[] = "0123456789abcdef";
  // A plain char may be negative, and would then index outside the digits. The byte 0xE9 gives
  // "e9".
  const auto byte = static_cast<unsigned char>(c);
  text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
}

// Finds the operators of a content stream among its strings, names, comments and images.
class OperatorScanner {
 public:
  explicit OperatorScanner(std::string_view content) : rest_(content) {}

  // The next run of regular characters, which may be an operand too. Empty at the end.
  std::string_view Next() {
    while (!rest_.empty()) {
      if (IsRegular(rest_.front())) {
        const std::string_view word = TakeWord();
        // The pixels are skipped at once, but "ID" itself is still returned.
        if (word == "ID") SkipImage();
        return word;
      }
      switch (Take(1).front()) {
        case '/': TakeWord(); break;
        // Without a line end the search gives npos, and Take stops at the end of the content.
        case '%': Take(rest_.find_first_of("\r\n")); break;
        case '(': SkipString(); break;
        default: break;
      }
    }
    return {};
  }

 private:
  std::string_view Take(size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view TakeWord() {
    return Take(std::find_if_not(rest_.begin(), rest_.end(), IsRegular) - rest_.begin());
  }

  void SkipString() {
    // The opening parenthesis is taken already, hence a depth of 1. In (a(b)\)) the depth goes to
    // 2 and back to 1, the escaped parenthesis is passed over, and the last one ends the string.
    for (size_t depth = 1; depth > 0 && !rest_.empty();) {
      switch (Take(1).front()) {
        case '\\': Take(1); break;
        case '(': ++depth; break;
        case ')': --depth; break;
        default: break;
      }
    }
  }

  // An inline image states no length. It ends at an "EI" that is followed by text, not by pixels.
  void SkipImage() {
    constexpr size_t kLookAhead = 10;
    const auto isText = [](char c) { return IsPrintable(c) || (c != '\0' && IsWhite(c)); };
    for (;;) {
      // Without another "EI" this takes all that is left, and the empty look-ahead ends the loop.
      Take(rest_.find("EI"));
      Take(2);
      const std::string_view next = rest_.substr(0, kLookAhead);
      if (next.empty()) return;
      if (IsWhite(next.front()) && std::all_of(next.begin(), next.end(), isText)) return;
    }
  }

  std::string_view rest_;
};

}  // namespace

// One unprintable byte turns the whole string hexadecimal: "a(b" becomes (a\(b), while "a" and a
// line feed become <610a>.
std::string StringSyntax(std::string_view bytes, bool hex) {
  hex = hex || !std::all_of(bytes.begin(), bytes.end(), IsPrintable);
  std::string text = hex ? "<" : "(";
  for (const char c : bytes) {
    if (hex) {
      AppendHex(text, c);
    } else {
      if (c == '(' || c == ')' || c == '\\') text += '\\';
      text += c;
    }
  }
  text += hex ? '>' : ')';
  return text;
}

// The "#" is escaped too, as it starts an escape itself: "A B#" becomes /A#20B#23.
std::string NameSyntax(std::string_view name) {
  std::string text = "/";
  for (const char c : name) {
    if (IsPrintable(c) && IsRegular(c) && c != '#') {
      text += c;
    } else {
      text += '#';
      AppendHex(text, c);
    }
  }
  return text;
}

// Order counts, not just totals. "Q q q Q BT" gives one stray restore, one open save and open
// text, because the first Q has no q before it. An EMC with nothing open is passed over.
Nesting MeasureNesting(std::string_view content) {
  Nesting nesting;
  OperatorScanner scanner(content);
  for (std::string_view word = scanner.Next(); !word.empty(); word = scanner.Next()) {
    if (word == "q") {
      ++nesting.openSaves;
    } else if (word == "Q" && nesting.openSaves == 0) {
      ++nesting.strayRestores;
    } else if (word == "Q") {
      --nesting.openSaves;
    } else if (word == "BMC" || word == "BDC") {
      ++nesting.openSequences;
    } else if (word == "EMC" && nesting.openSequences > 0) {
      --nesting.openSequences;
    } else if (word == "BT" || word == "ET") {
      nesting.openText = word == "BT";
    }
  }
  return nesting;
}

}  // namespace standin
