#include "standins/tenant/sdk_fault.h"

#include <fstream>
#include <mutex>
#include <optional>

namespace standin {
namespace {

std::mutex countMutex;

// The file holds how many calls are left up to and including the one that fails.
std::optional<uint64_t> ReadCallsLeft(const std::filesystem::path& file) {
  uint64_t callsLeft = 0;
  std::ifstream input(file);
  return input >> callsLeft ? std::optional(callsLeft) : std::nullopt;
}

void WriteCallsLeft(const std::filesystem::path& file, uint64_t callsLeft) {
  std::ofstream output;
  output.exceptions(std::ios::failbit | std::ios::badbit);
  output.open(file);
  output << callsLeft;
  output.close();
}

}  // namespace

SdkFault::SdkFault(const TenantStore& store) : file_(store.Folder() / "sdk-fault") {}

void SdkFault::Arm(uint64_t nth) const {
  std::filesystem::create_directories(file_.parent_path());
  WriteCallsLeft(file_, nth);
}

void SdkFault::Disarm() const { std::filesystem::remove(file_); }

bool SdkFault::WasReached() const { return ReadCallsLeft(file_) == 0U; }

SdkFault::Verdict SdkFault::CountCall() const {
  const std::lock_guard lock(countMutex);
  const uint64_t callsLeft = ReadCallsLeft(file_).value_or(0);
  if (callsLeft == 0) return Verdict::kIdle;
  WriteCallsLeft(file_, callsLeft - 1);
  return callsLeft == 1 ? Verdict::kFail : Verdict::kPass;
}

}  // namespace standin
