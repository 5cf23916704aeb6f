/*
 * Tests each day of a span by counting the bits of its critical-cycle mask.
 */
#include "model/CriticalDayList.h"

#include "model/CriticalDays.h"

bool IsWanted(uint8_t cycles, CriticalKind kind) {
  return CriticalCount(cycles) >= (kind == CriticalKind::Multiple ? 2 : 1);
}

std::vector<CriticalDay> CriticalDaysBetween(int32_t birthDay, int32_t firstDay, int32_t lastDay,
                                             CriticalKind kind) {
  std::vector<CriticalDay> days;
  // The 64-bit counter can pass a lastDay of INT32_MAX, and day - birthDay cannot overflow.
  for (int64_t day = firstDay; day <= lastDay; ++day) {
    const uint8_t cycles = CriticalCycles(day - birthDay);
    if (IsWanted(cycles, kind)) days.push_back({static_cast<int32_t>(day), cycles});
  }
  return days;
}
