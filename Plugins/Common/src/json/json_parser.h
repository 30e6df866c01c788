#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "json/json_value.h"

namespace veltr {

enum class JsonParseOption : uint8_t {
  kPlain = 0,
  kUndoDoubledSlashEscape = 1,  // The three characters \\/ give one slash.
};

// Parses its text as it is constructed, and does not look at it afterwards.
//
// It is lenient: a missing value becomes one of type kNone, text behind the root is ignored, and
// each \u escape is encoded on its own. Of two members of one name, the first wins. An integer
// beyond 64 bits becomes a double; a number too large for that fails.
class JsonParser {
 public:
  JsonParser(std::string_view text, JsonParseOption option);

  bool IsValid() const { return valid_; }
  // After a failure, it holds the values that were complete by then.
  const JsonValuePtr& Root() const { return root_; }

 private:
  bool JsonParseValue(JSONValue& value, int depth);
  bool ParseMembers(JsonObject& members, int depth);
  bool ParseElements(JsonArray& elements, int depth);
  bool JsonParseNumber(JSONValue& value);
  bool JsonParseString(std::string& out);
  bool JsonParseEscape(std::string& out);
  bool ParseCodeUnit(std::string& out);

  std::string_view Rest() const { return text_.substr(position_); }
  // A zero byte at the end of the text.
  char Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }
  bool Take(std::string_view expected);
  std::string_view TakeDigits();
  void SkipSpace();

  std::string_view text_;
  size_t position_ = 0;
  bool valid_ = true;
  JsonValuePtr root_ = std::make_shared<JSONValue>();
  JsonParseOption option_;
};

// The position behind the UTF-8 character at `position`; the same one when there is none.
size_t JsonSkipChar(std::string_view text, size_t position);

}  // namespace veltr
