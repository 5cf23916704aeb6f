/*
 * Checks the day count behind TDateTime: a calendar date becomes a whole number of days from 30
 * December 1899, and the time of day is the fraction. Each calendar example runs through
 * EncodeDate and DecodeDate, so the two must be inverses. Input without a valid date gives an
 * empty optional.
 */
#include "model/TDateTime.h"

#include <gtest/gtest.h>

namespace {

struct CalendarCase {
  CalendarDate date;
  TDateTime dayNumber;
};

class CalendarDays : public testing::TestWithParam<CalendarCase> {};

TEST_P(CalendarDays, ConvertBothWays) {
  const CalendarCase& c = GetParam();
  EXPECT_EQ(EncodeDate(c.date.Year, c.date.Month, c.date.Day), c.dayNumber);
  EXPECT_EQ(DecodeDate(c.dayNumber), c.date);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CalendarDays,
    testing::Values(CalendarCase{{1899, 12, 30}, 0}, CalendarCase{{1899, 12, 29}, -1},
                    CalendarCase{{1900, 1, 1}, 2}, CalendarCase{{1900, 3, 1}, 61},
                    CalendarCase{{1998, 1, 12}, 35807}, CalendarCase{{2000, 2, 29}, 36585},
                    CalendarCase{{2000, 3, 10}, 36595}, CalendarCase{{1601, 1, 1}, -109205},
                    CalendarCase{{1, 1, 1}, -693593}, CalendarCase{{9999, 12, 31}, 2958465}));

// 1900 is divisible by 100 but not by 400, so it has no 29 February. The first two day numbers lie
// one day outside the supported range.
TEST(Calendar, RejectsDatesThatDoNotExistOrLieOutsideTheYears1To9999) {
  EXPECT_FALSE(EncodeDate(1900, 2, 29));
  EXPECT_FALSE(EncodeDate(2001, 13, 1));
  EXPECT_FALSE(EncodeDate(2001, 4, 31));
  EXPECT_FALSE(EncodeDate(0, 12, 31));
  EXPECT_FALSE(EncodeDate(10000, 1, 1));
  EXPECT_FALSE(DecodeDate(-693594));
  EXPECT_FALSE(DecodeDate(2958466));
  EXPECT_FALSE(DecodeDate(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(DecodeDate(1e300));
}

TEST(TimeOfDay, ComposesOnBothSidesOfTheEpoch) {
  // -1.25 is 29 December 1899 at 06:00.
  EXPECT_EQ(ComposeDateTime(-1, 0.25), -1.25);
  // The whole part is cut toward zero; rounding down would give day -2 and time 0.75.
  EXPECT_EQ(WholeDay(-1.25), -1);
  EXPECT_EQ(TimeOfDay(-1.25), 0.25);
  EXPECT_EQ(ComposeDateTime(35807, 0.5), 35807.5);
  EXPECT_EQ(WholeDay(35807.5), 35807);
  EXPECT_EQ(TimeOfDay(35807.5), 0.5);
  EXPECT_EQ(ComposeDateTime(0, 0.75), 0.75);
  EXPECT_DOUBLE_EQ(ComposeDateTime(35807, EncodeTime(15, 40, 35, 880)), 35807.65319305556);
}

}  // namespace
