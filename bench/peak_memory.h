#pragma once

#include <cstddef>
#include <functional>

namespace bench {

// The peak resident sizes, in bytes, of all the processes that `run` starts, added up. The system's
// own account would not do: it has the largest of them alone, and never less than our own size.
// They are looked at from time to time, so growth in a process's last moments is missed.
size_t PeakMemoryOf(const std::function<void()>& run);

}  // namespace bench
