/*
 * Turns a scene into one record per day, left to right, for the table and the drawings. Each
 * person's day offset is found once, at the viewed day; the other days add their distance to it
 * and take their levels from PersonDayAt. An offset or date that cannot be had gives up the whole
 * span, so the result holds all its days or none.
 */
#include "export/LongViewDays.h"

#include <bit>
#include <cmath>

#include "chart/ChartGeometry.h"
#include "model/CriticalDays.h"
#include "model/CycleMath.h"
#include "model/DayLevels.h"

std::optional<int32_t> ViewedOffset(TDateTime viewDate, TDateTime birthDate) {
  try {
    return DayOffset(viewDate, birthDate);
  } catch (const EDayOffsetError&) {
    return std::nullopt;
  }
}

// As the main chart reads its columns: from the truncated day of its leftmost one.
TDateTime ViewedDay(TDateTime viewDate) {
  return std::trunc(viewDate - kViewedDayColumn) + kViewedDayColumn;
}

PersonLevels PersonDayAt(int64_t offset) {
  PersonLevels day;
  day.Offset = offset;
  const TDayLevels primary = DayLevels(offset);
  long double sineSum = 0;
  for (size_t i = 0; i < kViewCycles.size(); ++i) {
    const TViewCycle cycle = kViewCycles[i];
    day.Percent[i] = IsPrimary(cycle)
                         ? primary.Cycles[i]
                         : ViewCycleValue(cycle, static_cast<long double>(offset), PercentScale);
    day.Tenths[i] = LevelTenths(cycle, offset);
    if (IsPrimary(cycle)) sineSum += ViewCycleSine(cycle, static_cast<long double>(offset)) * 100;
    if (IsCriticalDay(cycle, offset)) day.Critical |= uint8_t(1u << i);
  }
  day.Average = primary.Average;
  // The sines are summed first and rounded once here: a sum of 1.5 stands as 150, a quarter of it
  // is 37.5 percent, kept as 375 tenths.
  day.AverageTenths = std::llround(sineSum / kCycles.size() * 10);
  return day;
}

int PrimaryCriticalCount(uint8_t critical) {
  // The mask keeps bits 0 to 3, so it relies on the primary cycles standing first in kViewCycles.
  return std::popcount(unsigned(critical & 0b1111u));
}

std::optional<std::vector<LongViewDay>> LongViewDays(const LongViewScene& scene) {
  const std::optional<int32_t> first = ViewedOffset(scene.ViewDate, scene.BirthDate);
  if (!first) return std::nullopt;
  std::optional<int32_t> second;
  if (scene.Second) {
    second = ViewedOffset(scene.ViewDate, scene.Second->BirthDate);
    if (!second) return std::nullopt;
  }
  const int days = ClampedDays(scene.Days);
  const int start = scene.Shift - DaysBefore(days);
  const TDateTime viewedDay = ViewedDay(scene.ViewDate);
  std::vector<LongViewDay> span;
  span.reserve(size_t(days));
  for (int k = 0; k < days; ++k) {
    LongViewDay day;
    day.Relative = start + k;
    day.Date = viewedDay + day.Relative;
    if (!DecodeDate(day.Date)) return std::nullopt;
    // Widened to 64 bits before adding, since an offset near the 32-bit limit could overflow.
    day.First = PersonDayAt(int64_t{*first} + day.Relative);
    if (second) day.Second = PersonDayAt(int64_t{*second} + day.Relative);
    span.push_back(day);
  }
  return span;
}
