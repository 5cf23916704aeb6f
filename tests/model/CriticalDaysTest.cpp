#include "model/CriticalDays.h"

#include <gtest/gtest.h>

namespace {

struct Day {
  TCycle cycle;
  int64_t offset;
  bool critical;
};

// A curve crosses zero at birth and at every half period. Where the half period is a whole day
// the level is zero that day (critical) and the day before is not, as it only reaches zero the
// next day; where it is not, the last day before the crossing is the critical one.
TEST(CriticalDays, TheLastDayBeforeACurveCrossesZero) {
  for (const Day& d :
       {Day{TCycle::cyPhysical, 0, true}, Day{TCycle::cyPhysical, 10, false},
        Day{TCycle::cyPhysical, 11, true}, Day{TCycle::cyPhysical, 22, false},
        Day{TCycle::cyPhysical, 23, true}, Day{TCycle::cyEmotional, 13, false},
        Day{TCycle::cyEmotional, 14, true}, Day{TCycle::cyEmotional, 27, false},
        Day{TCycle::cyIntellectual, 16, true}, Day{TCycle::cyIntellectual, 17, false},
        Day{TCycle::cyIntuitional, 18, false}, Day{TCycle::cyIntuitional, 19, true},
        Day{TCycle::cyIntuitional, -1, false}, Day{TCycle::cyIntuitional, -20, false},
        Day{TCycle::cyIntuitional, -19, true}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(d.cycle) << " day " << d.offset);
    EXPECT_EQ(IsCriticalDay(d.cycle, d.offset), d.critical);
  }
}

TEST(CriticalDays, TheCyclesOfADayAsBits) {
  EXPECT_EQ(CriticalCycles(0), 0b1111);
  EXPECT_EQ(CriticalCount(CriticalCycles(0)), 4);
  EXPECT_EQ(CriticalCycles(14), 0b0010);  // Emotional alone
  EXPECT_EQ(CriticalCycles(5), 0);
  // 23 × 28 days: Physical and Emotional both back at zero, a double critical day.
  EXPECT_EQ(CriticalCycles(23 * 28) & 0b0011, 0b0011);
}

}  // namespace
