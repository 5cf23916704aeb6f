#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// Every benchmark here compares a subject with a floor measured in the same run. The
// repetitions of all of them are interleaved at random so that floor and subject see the same
// machine, and each keeps its best time per iteration, so that the ratios are not at the mercy
// of what else the machine is doing. The time is the process's CPU time: on a machine with more
// runnable processes than cores, the time spent waiting for a core is the load's, not the work's.

inline double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

// The best time of each benchmark, by "function/args" ("BM_Fill/0", "BM_Floor/").
class BestTimes : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
        times_[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedCPUTime();
      }
    }
  }
  double operator[](const std::string& name) const {
    const auto found = times_.find(name);
    return found == times_.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, double> times_;
};

// Runs the registered benchmarks, 15 interleaved repetitions each, and returns their best times.
inline void RunInterleaved(int argc, char** argv, BestTimes& reporter) {
  std::vector<char*> args(argv, argv + argc);
  char repetitions[] = "--benchmark_repetitions=15";
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char minTime[] = "--benchmark_min_time=0.05";
  args.insert(args.begin() + 1, {repetitions, interleave, minTime});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
