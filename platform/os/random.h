#pragma once

#include <span>

namespace os {

// From the system's generator, and fit for keys. Throws std::runtime_error when there is none.
void FillRandom(std::span<char> bytes);

}  // namespace os
