// The day search against the work the plain step-by-step search does when nothing matches:
// 400000 calls of CycleValue at PercentScale. Target: a search that finds nothing costs at most
// 1/20 of that.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BestOfRepetitions.h"
#include "model/CycleMath.h"
#include "model/SeekDay.h"

namespace {

struct SeekCase {
  const char* name;
  TDateTime birth, lookFor;
  int32_t precision;
  std::array<int32_t, 4> targets;
  bool finds;
};

constexpr TDateTime k1Jan1970 = 25569;
constexpr TDateTime k1Jan2000 = 36526;
// The look-for instant a ten-thousandth of a second after birth: the offset then crosses every
// power of two from 1/2 to 2^15 and is rounded at each, which makes the most runs of exact
// steps. Precision 16 is the widest at which these targets still find nothing from there.
constexpr TDateTime kBirthAtTwoAm = k1Jan2000 + 0.1;
constexpr TDateTime kJustAfterBirth = kBirthAtTwoAm + 1e-9;

constexpr SeekCase kCases[] = {
    {"nothing at precision 1", k1Jan1970, k1Jan2000, 1, {0, 0, 0, 0}, false},
    {"nothing at precision 16", kBirthAtTwoAm, kJustAfterBirth, 16, {-50, 0, -25, 0}, false},
    {"precision 0", k1Jan1970, k1Jan2000, 0, {0, 0, 0, 0}, false},
    {"15 August 2002", k1Jan1970, k1Jan2000, 15, {0, 0, 0, 0}, true},
    {"26 January 2000", k1Jan1970, k1Jan2000, 20, {0, 100, -100, 0}, true},
};
constexpr int kCaseCount = static_cast<int>(std::size(kCases));

bool answersAsExpected = true;

void BM_CycleValueFloor(benchmark::State& state) {
  for (auto _ : state) {
    int32_t sum = 0;
    for (int step = 0; step < 100000; ++step) {
      const long double offset = 10957 + 0.5L * step;
      for (TCycle cycle : kCycles)
        sum += CycleValue(cycle, offset, PercentScale);
    }
    benchmark::DoNotOptimize(sum);
  }
}

void BM_SeekDay(benchmark::State& state) {
  const SeekCase& c = kCases[state.range(0)];
  for (auto _ : state) {
    const std::optional<TDateTime> found = SeekDay(c.birth, c.lookFor, c.precision, c.targets);
    benchmark::DoNotOptimize(found);
    if (found.has_value() != c.finds) {
      answersAsExpected = false;
      state.SkipWithError(c.finds ? "found nothing" : "found a day");
      break;
    }
  }
  state.SetLabel(c.name);
}

BENCHMARK(BM_CycleValueFloor)->ComputeStatistics("min", Fastest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SeekDay)
    ->DenseRange(0, kCaseCount - 1)
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  BestTimes reporter;
  RunInterleaved(argc, argv, reporter);
  bool met = answersAsExpected;
  const double floor = reporter["BM_CycleValueFloor/"];
  for (int i = 0; i < kCaseCount && floor > 0; ++i) {
    const double seek = reporter["BM_SeekDay/" + std::to_string(i)];
    if (seek <= 0) continue;
    const double share = floor / seek;
    if (!kCases[i].finds) met = met && share >= 20;
    std::printf("SeekDay %-24s %9.3f us = 1/%-8.0f of the floor of %.0f us%s\n", kCases[i].name,
                seek, share, floor, kCases[i].finds ? "" : " (target <= 1/20)");
  }
  if (!answersAsExpected) std::printf("SeekDay answered a case wrongly\n");
  benchmark::Shutdown();
  return met ? 0 : 1;
}
