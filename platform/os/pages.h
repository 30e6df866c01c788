#pragma once

#include <cstddef>
#include <span>

namespace os {

// Committed read-write pages, straight from the system.
class Pages {
 public:
  // Bytes() is empty when the system refuses.
  explicit Pages(size_t size);
  Pages(const Pages&) = delete;
  Pages& operator=(const Pages&) = delete;
  ~Pages();

  std::span<char> Bytes() const { return bytes_; }

 private:
  std::span<char> bytes_;
};

}  // namespace os
