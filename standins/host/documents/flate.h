// The zlib format with stored blocks alone: what every reader inflates, and no compression.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standin {

std::string DeflateStored(std::string_view plain);
// Nothing for damaged data, and for data with a compressed block.
std::optional<std::string> InflateStored(std::string_view deflated);

}  // namespace standin
