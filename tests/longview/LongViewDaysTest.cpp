/*
 * Builds a scene of 366 days and checks the day list made from it against the model's own
 * functions: offsets, levels, averages and critical bits. YearScene supplies the shared starting
 * scene. The curve test goes a step further: it lays the scene out and compares the resulting
 * points with the values the model gives at the layout's amplitude. The last test covers a date
 * too large for a day offset.
 */
#include "export/LongViewDays.h"

#include <gtest/gtest.h>
#include <QFont>
#include <cmath>

#include "export/LongViewPainter.h"
#include "model/CycleMath.h"
#include "model/DayLevels.h"

namespace {

// 16 December 2026 at 09:00 for a birth on 15 December 1974 at 18:00: the times of day take a
// day off the plain count, as they do in the main chart.
LongViewScene YearScene() {
  // 46372.375 less 27378.75 is 18993.625, which truncates to 18993; whole dates would give 18994.
  // The second person's birth has no time of day, so 16372.375 gives 16372.
  LongViewScene scene;
  scene.ViewDate = 46372 + 0.375;
  scene.BirthDate = 27378 + 0.75;
  scene.Days = kMostLongViewDays;
  scene.Curves = kAllCurves;
  scene.Second = SecondPerson{"Jean", 30000};
  return scene;
}

TEST(LongViewDays, EveryDayHoldsTheModelsLevelsAtTheMainChartsOffset) {
  const LongViewScene scene = YearScene();
  const std::optional<std::vector<LongViewDay>> days = LongViewDays(scene);
  ASSERT_TRUE(days);
  ASSERT_EQ(days->size(), 366u);
  const int32_t viewed = DayOffset(scene.ViewDate, scene.BirthDate);
  const int32_t second = DayOffset(scene.ViewDate, scene.Second->BirthDate);
  EXPECT_EQ(viewed, 18993);
  EXPECT_EQ(days->front().Relative, -182);
  for (const LongViewDay& day : *days) {
    SCOPED_TRACE(day.Relative);
    EXPECT_EQ(day.Date, 46372 + day.Relative);
    // The sum is taken in 64 bits, so the expected offset itself cannot overflow near the ends of
    // the 32-bit range.
    ASSERT_EQ(day.First.Offset, int64_t{viewed} + day.Relative);
    ASSERT_EQ(day.Second->Offset, int64_t{second} + day.Relative);
    for (const PersonLevels* person : {&day.First, &*day.Second}) {
      const TDayLevels model = DayLevels(person->Offset);
      for (size_t i = 0; i < kCycles.size(); ++i)
        EXPECT_EQ(person->Percent[i], model.Cycles[i]);
      EXPECT_EQ(person->Average, model.Average);
      for (size_t i = kCycles.size(); i < kViewCycles.size(); ++i) {
        const long double sine = ViewCycleSine(kViewCycles[i], person->Offset);
        // Percent drops the fraction while Tenths rounds to the nearest: a sine of 0.1362 gives 13
        // and 136.
        EXPECT_EQ(person->Percent[i], static_cast<int32_t>(sine * 100));
        EXPECT_EQ(person->Tenths[i], std::llround(sine * 1000));
      }
    }
  }
}

// The critical days are those whose level in tenths is zero, or has the other sign the next day:
// told here from the levels of consecutive days alone.
TEST(LongViewDays, CriticalDaysAreThoseWhoseLevelChangesSignByTheNextDay) {
  const std::vector<LongViewDay> days = *LongViewDays(YearScene());
  int doubles = 0;
  // The last day has no next day in the list to compare with, so the walk stops one short.
  for (size_t k = 0; k + 1 < days.size(); ++k) {
    for (size_t i = 0; i < kViewCycles.size(); ++i) {
      const int64_t today = days[k].First.Tenths[i];
      const int64_t tomorrow = days[k + 1].First.Tenths[i];
      // Physical is 136 on day 11 and -136 on day 12, so day 11 is critical. Emotional is 223 on
      // day 13 and 0 on day 14: the product is 0, so day 13 is not, but day 14 is, as day 15 is
      // below zero.
      const bool crosses = today * tomorrow < 0 || (today == 0 && tomorrow != 0);
      EXPECT_EQ(bool(days[k].First.Critical & (1u << i)), crosses)
          << "day " << days[k].Relative << " cycle " << i;
    }
    const int count = PrimaryCriticalCount(days[k].First.Critical);
    doubles += count >= 2;
  }
  EXPECT_GT(doubles, 0);
  EXPECT_EQ(PrimaryCriticalCount(0b0111'0111), 3);  // the secondary cycles never count
}

// The curves pass through the very values the main chart draws at the same amplitude.
TEST(LongViewDays, CurvesPassThroughTheMainChartsValuesAtTheDevicesPixels) {
  LongViewScene scene = YearScene();
  scene.Days = 35;
  for (qreal density : {1.0, 2.0}) {
    const LongViewLayout layout =
        LayOutLongView(QRectF(0, 0, 800, 400), scene, EnglishLongViewTexts(), QFont(), density);
    ASSERT_GT(layout.AmplitudePixels, 100);
    const std::vector<LongViewDay> days = *LongViewDays(scene);
    for (int curve : {0, 3, 6, kAverageCurve}) {
      const std::vector<QPointF> points =
          CurvePoints(layout, curve, days.front().First.Offset, int(days.size()));
      // The curve has one extra point before the first day and one after the last, so day k is at
      // index k + 1.
      ASSERT_EQ(points.size(), days.size() + 2);
      for (size_t k = 0; k < days.size(); ++k) {
        const auto t = static_cast<long double>(days[k].First.Offset);
        int32_t value = 0;
        if (curve == kAverageCurve) {
          const auto at = [&](TCycle c) { return CycleValue(c, t, layout.AmplitudePixels); };
          value = CycleAverage(at(TCycle::cyPhysical), at(TCycle::cyEmotional),
                               at(TCycle::cyIntellectual), at(TCycle::cyIntuitional));
        } else {
          value = ViewCycleValue(kViewCycles[size_t(curve)], t, layout.AmplitudePixels);
        }
        // The value is a whole number of device pixels, and dividing by the density turns it into
        // layout units: 51 at density 2 is 25.5 above the middle line.
        EXPECT_DOUBLE_EQ(points[k + 1].y(), layout.MidY - value / density);
        EXPECT_EQ(DayIndexAt(layout, int(days.size()), points[k + 1].x()), int(k));
      }
    }
  }
}

TEST(LongViewDays, DatesWithoutADayOffsetGiveNoDays) {
  LongViewScene scene;
  // A difference of about 1e10 days is beyond 2147483647, so there is no offset and the result is
  // empty, not an exception.
  scene.ViewDate = 1e10;
  EXPECT_FALSE(LongViewDays(scene));
}

}  // namespace
