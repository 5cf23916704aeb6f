#include "model/Compatibility.h"

#include <cmath>

#include "model/CycleMath.h"

namespace {

// The cosine's argument stays within one period, reduced exactly on whole days, so that days
// far apart lose no precision to a large angle.
long double Agreement(TCycle cycle, int64_t daysBetween) {
  const int64_t period = CycleTable(cycle).PeriodDays;
  const int64_t phase = daysBetween % period;
  return 100.0L * std::fabs(std::cos(kPi * static_cast<long double>(phase) / period));
}

int RoundedPercent(long double value) {
  return static_cast<int>(std::lround(value));
}

}  // namespace

int CompatibilityPercent(TCycle cycle, int64_t daysBetween) {
  return RoundedPercent(Agreement(cycle, daysBetween));
}

Compatibility CompatibilityOf(int64_t daysBetween) {
  Compatibility result;
  long double sum = 0;
  for (TCycle cycle : kCycles) {
    const long double agreement = Agreement(cycle, daysBetween);
    result.Cycle[static_cast<size_t>(cycle)] = RoundedPercent(agreement);
    sum += agreement;
  }
  result.Average = RoundedPercent(sum / kCycles.size());
  return result;
}
