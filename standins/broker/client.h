#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace standin::broker {

// The process at the other end of the pipe. Each operation does all of its work, or answers false.
class Client {
 public:
  virtual ~Client() = default;

  virtual uint32_t ProcessId() const = 0;
  virtual bool Send(std::string_view frame) = 0;
  virtual bool ReadMemory(uint64_t address, std::span<char> bytes) = 0;
  virtual bool WriteMemory(uint64_t address, std::string_view bytes) = 0;
};

}  // namespace standin::broker
