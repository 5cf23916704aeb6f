/*
 * Takes the four cycle values at one whole day offset in percent, then averages those truncated
 * levels.
 */
#include "model/DayLevels.h"

#include "model/CycleMath.h"

TDayLevels DayLevels(int64_t dayOffset) {
  TDayLevels levels;
  for (size_t i = 0; i < kCycles.size(); ++i) {
    levels.Cycles[i] = CycleValue(kCycles[i], static_cast<long double>(dayOffset), PercentScale);
  }
  const auto& c = levels.Cycles;
  levels.Average = CycleAverage(c[0], c[1], c[2], c[3]);
  return levels;
}
