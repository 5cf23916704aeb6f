#include "model/Compatibility.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct Agreement {
  int64_t days;
  std::array<int, 4> cycles;  // Physical, Emotional, Intellectual, Intuitional
  int average;
};

class CompatibilityExamples : public testing::TestWithParam<Agreement> {};

TEST_P(CompatibilityExamples, FollowTheCosineOfThePhaseDifference) {
  const Agreement& a = GetParam();
  const Compatibility found = CompatibilityOf(a.days);
  EXPECT_EQ(found.Cycle, a.cycles);
  EXPECT_EQ(found.Average, a.average);
  for (TCycle cycle : kCycles) {
    EXPECT_EQ(CompatibilityPercent(cycle, a.days), a.cycles[static_cast<size_t>(cycle)]);
    // Who was born first does not matter.
    EXPECT_EQ(CompatibilityPercent(cycle, -a.days), a.cycles[static_cast<size_t>(cycle)]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CompatibilityExamples,
    testing::Values(
        // Born the same day: every cycle in phase.
        Agreement{0, {100, 100, 100, 100}, 100},
        // Half a period apart is 0: 14 days for Emotional, 19 for Intuitional.
        Agreement{14, {33, 0, 24, 40}, 24}, Agreement{19, {85, 53, 24, 0}, 41},
        // 759 days are whole periods of Physical (23) and Intellectual (33).
        Agreement{759, {100, 94, 100, 100}, 99},
        // The average of the unrounded values, 31.33, not of the rounded ones, 31.5.
        Agreement{12, {7, 22, 42, 55}, 31},
        // Far apart, reduced exactly: 2^62 days.
        Agreement{int64_t{1} << 62, {20, 90, 93, 68}, 68}));

}  // namespace
