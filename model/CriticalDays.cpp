/*
 * Compares each cycle's rounded level on consecutive days and packs the results into a countable
 * mask.
 */
#include "model/CriticalDays.h"

#include <bit>
#include <cmath>

#include "model/CycleMath.h"

int64_t LevelTenths(TCycle cycle, int64_t dayOffset) {
  // In the order the chart's table rounds it: to percent, then to tenths.
  return std::llround(CycleSine(cycle, static_cast<long double>(dayOffset)) * 100 * 10);
}

bool IsCriticalDay(TCycle cycle, int64_t dayOffset) {
  const int64_t today = LevelTenths(cycle, dayOffset);
  const int64_t tomorrow = LevelTenths(cycle, dayOffset + 1);
  // Physical reads 136 at offset 11 and -136 at 12, so only day 11 is critical; two zeros running
  // would not count.
  return (today <= 0 && tomorrow > 0) || (today >= 0 && tomorrow < 0);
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
