/*
 * Compares the list of critical days over a span with the single-day functions of the model. Both
 * ends of the span belong to it, and a last day before the first gives an empty list.
 */
#include "model/CriticalDayList.h"

#include <gtest/gtest.h>

#include "model/CriticalDays.h"

namespace {

constexpr int32_t kBirth = 30000;

TEST(CriticalDayList, EveryDayOfTheSpanThatHasACriticalCycle) {
  const std::vector<CriticalDay> days = CriticalDaysBetween(kBirth, kBirth, kBirth + 40);
  ASSERT_FALSE(days.empty());
  EXPECT_EQ(days.front(), (CriticalDay{kBirth, 0b1111}));
  // Steps through the list along with the calendar, so a missing day or a wrong order fails inside
  // the loop, and a surplus day fails at the final check.
  size_t next = 0;
  for (int32_t day = kBirth; day <= kBirth + 40; ++day) {
    const uint8_t cycles = CriticalCycles(day - kBirth);
    if (cycles == 0) continue;
    ASSERT_LT(next, days.size());
    EXPECT_EQ(days[next++], (CriticalDay{day, cycles}));
  }
  EXPECT_EQ(next, days.size());
}

TEST(CriticalDayList, OnlyDaysOfTwoCyclesOrMoreWhenAsked) {
  for (const CriticalDay& day :
       CriticalDaysBetween(kBirth, kBirth + 1, kBirth + 2000, CriticalKind::Multiple))
    EXPECT_GE(CriticalCount(day.Cycles), 2) << day.Day;
  // 23 × 28 days after birth, Physical and Emotional meet at zero.
  const std::vector<CriticalDay> met =
      CriticalDaysBetween(kBirth, kBirth + 644, kBirth + 644, CriticalKind::Multiple);
  ASSERT_EQ(met.size(), 1u);
  // The mask leaves the other two cycles free to be critical as well.
  EXPECT_EQ(met[0].Cycles & 0b0011, 0b0011);
}

TEST(CriticalDayList, AnEmptySpan) {
  EXPECT_TRUE(CriticalDaysBetween(kBirth, kBirth + 5, kBirth + 4).empty());
  // The ends of the day numbers do not overflow.
  EXPECT_LE(CriticalDaysBetween(0, INT32_MAX, INT32_MAX).size(), 1u);
}

}  // namespace
