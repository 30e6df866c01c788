// A figure is some work, measured against a baseline on the same machine at the same time.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bench {

inline constexpr size_t kMiB = 1 << 20;

// In seconds or bytes, one for each figure of an experiment.
using Readings = std::vector<double>;

// Measures either side of an experiment, as often as it is asked. Each side checks its result, and
// throws when that is wrong.
class Trial {
 public:
  Trial() = default;
  Trial(const Trial&) = delete;
  Trial& operator=(const Trial&) = delete;
  virtual ~Trial() = default;

  virtual Readings Work() = 0;
  virtual Readings Baseline() = 0;
};

// How a reading is shown.
struct Unit {
  const char* name;
  double size;
};
inline constexpr Unit kMilliseconds = {"ms", 1e-3};
inline constexpr Unit kMicroseconds = {"us", 1e-6};
inline constexpr Unit kMebibytes = {"MiB", kMiB};

struct Figure {
  std::string work;
  std::string baseline;
  Unit unit;
  double target;  // The highest ratio of the two medians that will do.
};

// The figures that are read from the same runs.
struct Experiment {
  std::string name;
  int repetitions;
  std::function<std::unique_ptr<Trial>()> prepare;
  std::vector<Figure> figures;
};

template <typename SomeTrial, typename... Arguments>
auto Prepare(Arguments... arguments) {
  return [=] { return std::make_unique<SomeTrial>(arguments...); };
}

std::vector<Experiment> StreamExperiments();
std::vector<Experiment> CallExperiments();
std::vector<Experiment> CommandExperiments();

// By the wall clock, since part of the work is done in other processes.
template <typename Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Require(bool condition, const char* failure);

// The 256 MiB that the large figures work on.
const std::string& LargeContent();

std::filesystem::path ProgramBesideOurs(const std::string& name);

}  // namespace bench
