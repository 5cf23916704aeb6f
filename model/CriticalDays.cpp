#include "model/CriticalDays.h"

#include <bit>
#include <cmath>

#include "model/CycleMath.h"

namespace {

// In the order the chart's table rounds it: to percent, then to tenths.
int64_t TenthsOf(long double sine) {
  return std::llround(sine * 100 * 10);
}

bool CrossesZero(int64_t today, int64_t tomorrow) {
  return (today <= 0 && tomorrow > 0) || (today >= 0 && tomorrow < 0);
}

}  // namespace

int64_t LevelTenths(TCycle cycle, int64_t dayOffset) {
  return TenthsOf(CycleSine(cycle, static_cast<long double>(dayOffset)));
}

bool IsCriticalDay(TCycle cycle, int64_t dayOffset) {
  return CrossesZero(LevelTenths(cycle, dayOffset), LevelTenths(cycle, dayOffset + 1));
}

int64_t LevelTenths(TViewCycle cycle, int64_t dayOffset) {
  return TenthsOf(ViewCycleSine(cycle, static_cast<long double>(dayOffset)));
}

bool IsCriticalDay(TViewCycle cycle, int64_t dayOffset) {
  return CrossesZero(LevelTenths(cycle, dayOffset), LevelTenths(cycle, dayOffset + 1));
}

uint8_t CriticalCycles(int64_t dayOffset) {
  uint8_t cycles = 0;
  for (TCycle cycle : kCycles)
    if (IsCriticalDay(cycle, dayOffset)) cycles |= uint8_t(1u << static_cast<unsigned>(cycle));
  return cycles;
}

int CriticalCount(uint8_t cycles) {
  return std::popcount(cycles);
}
