// The table-driven values of whole days against CycleValue: the same to the last unit, for
// every day the chart can ask about and every scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include "model/CycleMath.h"

namespace {

// Every day of a few periods around birth (each cycle's zeros, quarter and half periods among
// them), the chart's extremes, whole multiples of all four periods far out, both sides of the
// table's reach, and random days across it.
std::vector<int64_t> Days() {
  std::vector<int64_t> days;
  for (int64_t day = -1000; day <= 1000; ++day)
    days.push_back(day);
  constexpr int64_t kAllPeriods = 23 * 28 * 33 * 19;  // least common multiple of the periods
  constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
  constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
  for (int64_t centre : {kInt32Min, kInt32Max, kInt32Max / kAllPeriods * kAllPeriods,
                         -(kInt32Max / kAllPeriods * kAllPeriods), kFastDayReach, -kFastDayReach}) {
    for (int64_t day = centre - 40; day <= centre + 40; ++day)
      days.push_back(day);
  }
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<int64_t> anyDay(-kFastDayReach, kFastDayReach);
  for (int i = 0; i < 20000; ++i)
    days.push_back(anyDay(random));
  return days;
}

class DayValues : public testing::TestWithParam<int32_t> {};

// The value of one day, as DayCycleValues gives it alone.
int32_t DayValue(TCycle cycle, int64_t day, int32_t scale) {
  int32_t value;
  DayCycleValues(cycle, day, 1, scale, &value);
  return value;
}

TEST_P(DayValues, EqualCycleValueOnEveryDay) {
  const int32_t scale = GetParam();
  for (int64_t day : Days()) {
    for (TCycle cycle : kCycles) {
      ASSERT_EQ(DayValue(cycle, day, scale),
                CycleValue(cycle, static_cast<long double>(day), scale))
          << "period " << CycleTable(cycle).PeriodDays << " on day " << day << " at scale "
          << scale;
    }
  }
}

// The chart's run of consecutive days, across period ends, birth and the table's reach.
TEST_P(DayValues, RunOfDaysEqualsEachDay) {
  const int32_t scale = GetParam();
  constexpr int32_t kRun = 17;
  for (int64_t first : Days()) {
    for (TCycle cycle : kCycles) {
      int32_t values[kRun];
      DayCycleValues(cycle, first, kRun, scale, values);
      for (int32_t i = 0; i < kRun; ++i) {
        ASSERT_EQ(values[i], DayValue(cycle, first + i, scale))
            << "period " << CycleTable(cycle).PeriodDays << " on day " << first + i << " at scale "
            << scale;
      }
    }
  }
}

// Chart amplitudes, the percent scale, and scales so large that the margin covers several units
// and every day goes to CycleValue.
INSTANTIATE_TEST_SUITE_P(Scales, DayValues,
                         testing::Values(0, 1, 60, -60, 96, PercentScale, 1 << 20,
                                         std::numeric_limits<int32_t>::max(),
                                         std::numeric_limits<int32_t>::min()));

// The table holds FastCycleSine's values and decides on its own only farther than
// kDaySineMargin from a whole number: they must stay well within that of CycleSine, up to the
// largest days it is used for.
TEST(FastCycleSine, StaysWellWithinTheDayTablesMargin) {
  double widest = 0;
  for (int64_t day : Days()) {
    if (std::abs(day) >= kFastDayReach) continue;
    for (TCycle cycle : kCycles) {
      const auto offset = static_cast<long double>(day);
      const long double exact = CycleSine(cycle, offset);
      widest =
          std::max(widest, static_cast<double>(std::fabs(FastCycleSine(cycle, offset) - exact)));
    }
  }
  EXPECT_LT(widest, kDaySineMargin / 10);
  char widestText[32];
  std::snprintf(widestText, sizeof widestText, "%.2e", widest);
  RecordProperty("widest", widestText);
}

}  // namespace
