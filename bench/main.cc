// Measures every figure, and ends with a table of them. Fails when a result is wrong; a figure that
// falls short is only reported, since the machine may have been busy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "bench/experiment.h"

namespace bench {
namespace {

struct Result {
  Figure figure;
  double work;
  double baseline;

  double Ratio() const { return work / baseline; }
};

struct Report {
  std::vector<Result> results;
  bool failed = false;
};

double Median(const std::vector<Readings>& runs, size_t index) {
  Readings values;
  for (const Readings& run : runs) values.push_back(run.at(index));
  std::sort(values.begin(), values.end());
  return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

// The sides take turns at going first, so that neither always inherits what the other has warmed.
void Conduct(const Experiment& experiment, benchmark::State& state, Report& report) {
  const std::unique_ptr<Trial> trial = experiment.prepare();
  std::vector<Readings> work;
  std::vector<Readings> baseline;
  while (state.KeepRunning()) {
    const bool workFirst = work.size() % 2 == 1;
    if (workFirst) work.push_back(trial->Work());
    baseline.push_back(trial->Baseline());
    if (!workFirst) work.push_back(trial->Work());
  }
  for (size_t i = 0; i < experiment.figures.size(); ++i) {
    report.results.push_back({experiment.figures[i], Median(work, i), Median(baseline, i)});
  }
}

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): the library owns what is registered
void Register(const Experiment& experiment, Report& report) {
  const auto run = [experiment, &report](benchmark::State& state) {
    try {
      Conduct(experiment, state, report);
    } catch (const std::exception& error) {
      report.failed = true;
      state.SkipWithError(error.what());
    }
  };
  benchmark::RegisterBenchmark(experiment.name.c_str(), run)
      ->Iterations(experiment.repetitions)
      ->Unit(benchmark::kMillisecond);
}

void PrintTable(const std::vector<Result>& results) {
  std::printf("\n%-32s %11s  %-18s %11s  %6s %6s\n", "work", "median", "baseline", "median",
              "ratio", "target");
  for (const Result& result : results) {
    const Figure& figure = result.figure;
    std::printf("%-32s %7.1f %-3s  %-18s %7.1f %-3s  %6.2f %6.1f  %s\n", figure.work.c_str(),
                result.work / figure.unit.size, figure.unit.name, figure.baseline.c_str(),
                result.baseline / figure.unit.size, figure.unit.name, result.Ratio(), figure.target,
                result.Ratio() <= figure.target ? "met" : "short");
  }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

  bench::Report report;
  for (const auto list :
       {bench::StreamExperiments, bench::CallExperiments, bench::CommandExperiments}) {
    for (const bench::Experiment& experiment : list()) bench::Register(experiment, report);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench::PrintTable(report.results);
  return report.failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
