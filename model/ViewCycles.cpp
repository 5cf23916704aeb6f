/*
 * Gives the period, sine and scaled value of seven cycles, passing the first four on to the
 * CycleMath functions and working the other three from the tables here.
 */
#include "model/ViewCycles.h"

#include "model/CycleMath.h"

namespace {

constexpr std::array<int, 3> kSecondaryPeriods{43, 48, 53};
// Each rounded once to the extended format, as the four's reciprocals are.
constexpr std::array<long double, 3> kSecondaryReciprocals{1.0L / 43, 1.0L / 48, 1.0L / 53};

size_t SecondaryIndex(TViewCycle cycle) {
  // Secondary cycles follow the four in TViewCycle, so Aesthetic, 4, becomes index 0; a primary
  // cycle must not come here, as the unsigned subtraction would wrap.
  return static_cast<size_t>(cycle) - kCycles.size();
}

}  // namespace

int ViewCyclePeriod(TViewCycle cycle) {
  if (IsPrimary(cycle)) return CycleTable(PrimaryCycle(cycle)).PeriodDays;
  return kSecondaryPeriods[SecondaryIndex(cycle)];
}

long double ViewCycleSine(TViewCycle cycle, long double offset) {
  if (IsPrimary(cycle)) return CycleSine(PrimaryCycle(cycle), offset);
  return PeriodSine(kSecondaryReciprocals[SecondaryIndex(cycle)], offset);
}

int32_t ViewCycleValue(TViewCycle cycle, long double offset, int32_t scale) {
  if (IsPrimary(cycle)) return CycleValue(PrimaryCycle(cycle), offset, scale);
  // The cast truncates toward zero: a sine of -0.567 at scale 100 gives -56.
  return static_cast<int32_t>(ViewCycleSine(cycle, offset) * static_cast<long double>(scale));
}
