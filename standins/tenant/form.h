// The media type application/x-www-form-urlencoded.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

using Form = std::map<std::string, std::string, std::less<>>;

// Nothing for a field without a name or '=', a repeated name, a broken escape, or a character that
// should have been escaped.
std::optional<Form> ParseForm(std::string_view body);

}  // namespace standin
