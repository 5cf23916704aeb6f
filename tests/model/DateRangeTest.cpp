/*
 * Pins the first and last day of the supported dates and checks instants on both sides of them.
 */
#include "model/DateRange.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DateRange, RunsFrom1601To9999) {
  // EncodeDate gives an optional, and an empty one equals no date, so a refused date fails here
  // too.
  EXPECT_EQ(EncodeDate(1601, 1, 1), kDateRange.First);
  EXPECT_EQ(EncodeDate(9999, 12, 31), kDateRange.Last);
}

// A value's day is its whole part, truncated toward zero: -109205.75 is still 1 January 1601.
TEST(DateRange, TakesEveryInstantOfItsDaysAndNothingElse) {
  constexpr TDateTime kInfinity = std::numeric_limits<double>::infinity();
  for (TDateTime inside : {-109205.0, -109205.75, 0.0, -0.5, 2958465.0, 2958465.99})
    EXPECT_TRUE(InDateRange(inside)) << inside;
  // A non-number compares false with either bound, so the check has to ask for being inside, not
  // for being outside.
  for (TDateTime outside : {-109206.0, 2958466.0, 1e300, -1e300, kInfinity, -kInfinity,
                            std::numeric_limits<double>::quiet_NaN()})
    EXPECT_FALSE(InDateRange(outside)) << outside;
}

}  // namespace
