// Paths into a JSON tree: keys in brackets, as in "[keys][0][kid]". The empty path is the root.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "json/json_value.h"

namespace veltr {

class JsonPathCursor {
 public:
  explicit JsonPathCursor(std::string_view path) : path_(path) {}

  bool AtEnd() const { return position_ >= path_.size(); }
  void Rewind() { position_ = 0; }

  // Skips whatever comes before the bracket. Nothing, and no move, when no key is left.
  std::optional<std::string> NextKey();

 private:
  std::string path_;
  size_t position_ = 0;
};

// What the rest of the path leads to from `value`. Null when it leads nowhere, or does not end with
// a key.
JsonValuePtr JsonResolvePath(JsonPathCursor& cursor, JsonValuePtr value);

// The same, but what is missing is made: objects on the way, and a value of `type` at the end. A
// missing element is appended, whatever its index.
JsonValuePtr JsonResolvePathCreate(JsonPathCursor& cursor, JsonValuePtr value, JsonType type);

}  // namespace veltr
