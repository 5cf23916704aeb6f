/*
 * Checks cycle values, their average and the day offset between two dates, from fixed examples and
 * against the library's sine over a long span. A common thread is truncation toward zero: values,
 * averages and offsets all drop their fraction. The two halves treat bad input differently: a
 * cycle value reads as zero, while a day offset throws.
 */
#include "model/CycleMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Expected values at the given scale, after truncation: one day after birth Physical is 26.98 at
// scale 100, so 26.
struct DayValues {
  long double offset;
  int32_t scale;
  int32_t physical, emotional, intellectual, intuitional, average;
};

class CycleValues : public testing::TestWithParam<DayValues> {};

TEST_P(CycleValues, MatchTheCycleTableAndTheirAverage) {
  const DayValues& d = GetParam();
  const int32_t p = CycleValue(TCycle::cyPhysical, d.offset, d.scale);
  const int32_t e = CycleValue(TCycle::cyEmotional, d.offset, d.scale);
  const int32_t i = CycleValue(TCycle::cyIntellectual, d.offset, d.scale);
  const int32_t u = CycleValue(TCycle::cyIntuitional, d.offset, d.scale);
  EXPECT_EQ(p, d.physical);
  EXPECT_EQ(e, d.emotional);
  EXPECT_EQ(i, d.intellectual);
  EXPECT_EQ(u, d.intuitional);
  // The average is taken from the four truncated values, not from the sines: 26, 22, 18 and 16 sum
  // to 82, and 20.5 becomes 20.
  EXPECT_EQ(CycleAverage(p, e, i, u), d.average);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CycleValues,
    testing::Values(DayValues{0, 100, 0, 0, 0, 0, 0}, DayValues{0, 96, 0, 0, 0, 0, 0},
                    DayValues{1, 100, 26, 22, 18, 16, 20}, DayValues{1, 96, 25, 21, 18, 15, 19},
                    DayValues{-1, 100, -26, -22, -18, -16, -20},
                    // 7/28 is a quarter period: the emotional cycle stands exactly at the top.
                    DayValues{7, 100, 94, 100, 97, 91, 95},
                    DayValues{21, 100, -51, -100, -75, -32, -64},
                    DayValues{9.5L, 100, 51, 84, 97, 100, 83},
                    // Physical is -93.99 here: truncation, not rounding.
                    DayValues{10000, 96, -93, 75, 18, 80, 20}, DayValues{5, 0, 0, 0, 0, 0, 0}));

TEST(CycleValue, OppositeOffsetsGiveOppositeValues) {
  for (TCycle cycle : kCycles) {
    for (long double offset : {0.5L, 3.0L, 17.5L, 123.0L, 4567.5L}) {
      EXPECT_EQ(CycleValue(cycle, -offset, 96), -CycleValue(cycle, offset, 96));
    }
  }
}

// The sine in use must give, truncated, what the library's fully reduced sine gives.
TEST(CycleValue, AgreesWithTheFullyReducedSineOverACenturyOfHalfDays) {
  for (TCycle cycle : kCycles) {
    const long double reciprocal = 1.0L / CycleTable(cycle).PeriodDays;
    // Half days are exact in binary, so repeated adding does not drift and the loop ends exactly
    // on 40000.
    for (long double offset = -40000; offset <= 40000; offset += 0.5L) {
      // The grouping fixes the order of the roundings. Another order could change the last bits of
      // the angle, and next to a whole number that is enough to truncate to a different unit.
      const long double angle = ((offset * reciprocal) * 2.0L) * kPi;
      // Stops at the first mismatch, as a wrong sine would otherwise report failures by the
      // thousand.
      ASSERT_EQ(CycleValue(cycle, offset, 100), static_cast<int32_t>(sinl(angle) * 100))
          << "period " << CycleTable(cycle).PeriodDays << " at " << static_cast<double>(offset);
    }
  }
}

// Converting a non-number or an infinity to an integer is undefined in C++, so these must become
// zero before the conversion.
TEST(CycleValue, AnglesBeyondTheSineReductionAndNonNumbersReadAsZero) {
  const long double huge = 0x1p70L;
  const long double notANumber = std::numeric_limits<long double>::quiet_NaN();
  const long double infinity = std::numeric_limits<long double>::infinity();
  for (TCycle cycle : kCycles) {
    EXPECT_EQ(CycleValue(cycle, huge, 100), 0);
    EXPECT_EQ(CycleValue(cycle, -huge, 100), 0);
    EXPECT_EQ(CycleValue(cycle, notANumber, 100), 0);
    EXPECT_EQ(CycleValue(cycle, infinity, 100), 0);
  }
}

TEST(CycleAverage, TruncatesTowardZero) {
  // The sum 5 gives 1.25 and so 1; its negative gives -1, where rounding down would give -2.
  EXPECT_EQ(CycleAverage(2, 1, 1, 1), 1);
  EXPECT_EQ(CycleAverage(-2, -1, -1, -1), -1);
  EXPECT_EQ(CycleAverage(3, 0, 0, 0), 0);
  EXPECT_EQ(CycleAverage(-3, 0, 0, 0), 0);
  const int32_t top = std::numeric_limits<int32_t>::max();
  // Four times 2147483647 is 8589934588, which no 32-bit sum can hold, yet the average must come
  // back intact.
  EXPECT_EQ(CycleAverage(top, top, top, top), top);
}

struct OffsetCase {
  TDateTime view;
  TDateTime birth;
  int32_t offset;
};

class DayOffsets : public testing::TestWithParam<OffsetCase> {};

// The times of day are subtracted along with the days, before truncation: 12:00 on the 10th less
// 18:00 on the 1st is 8.75, so 8.
TEST_P(DayOffsets, TruncateTheDifferenceOfTheFullValues) {
  EXPECT_EQ(DayOffset(GetParam().view, GetParam().birth), GetParam().offset);
}

const TDateTime kMarch1 = *EncodeDate(2000, 3, 1);
const TDateTime kMarch10 = *EncodeDate(2000, 3, 10);

// In the example from before 1899, the values are -10.75 and -20.25. Their plain difference is
// 9.5, so the offset is 9, although the two instants lie ten and a half days apart. The last two
// cases are the very ends of the 32-bit range.
INSTANTIATE_TEST_SUITE_P(
    Examples, DayOffsets,
    testing::Values(
        // A viewed time earlier in the day than the birth time gives one day less.
        OffsetCase{kMarch10 + EncodeTime(12, 0, 0, 0), kMarch1 + EncodeTime(18, 0, 0, 0), 8},
        OffsetCase{kMarch10 + EncodeTime(19, 0, 0, 0), kMarch1 + EncodeTime(18, 0, 0, 0), 9},
        OffsetCase{kMarch10, kMarch1, 9}, OffsetCase{kMarch1, kMarch10, -9},
        OffsetCase{1.0, 3.25, -2}, OffsetCase{10.96, 1.0, 9},
        // Days before 30 December 1899 carry their time of day in the fraction's size.
        OffsetCase{ComposeDateTime(-10, 0.75), ComposeDateTime(-20, 0.25), 9},
        OffsetCase{2147483647.0, 0.0, 2147483647}, OffsetCase{-2147483648.0, 0.0, -2147483648}));

// The first two cases land one beyond either end: 2147483648, and -2147483649.5, which truncates
// to -2147483649. Infinity less infinity is no number, so it must fail too.
TEST(DayOffset, FailsWhereTheDifferenceHasNoThirtyTwoBitValue) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (auto [view, birth] : std::initializer_list<std::pair<double, double>>{{2147483648.0, 0.0},
                                                                             {0.0, 2147483649.5},
                                                                             {nan, 0.0},
                                                                             {0.0, nan},
                                                                             {inf, 0.0},
                                                                             {inf, inf},
                                                                             {1e300, -1e300}}) {
    EXPECT_THROW(DayOffset(view, birth), EDayOffsetError) << view << " - " << birth;
  }
}

}  // namespace
