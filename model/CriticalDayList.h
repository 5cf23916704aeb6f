#pragma once

#include <cstdint>
#include <vector>

// The critical days of one birth date over a span of days, as the chart's table and the long
// view find them (CriticalDays.h).
struct CriticalDay {
  int32_t Day = 0;     // day number
  uint8_t Cycles = 0;  // CriticalCycles' bits
  bool operator==(const CriticalDay&) const = default;
};

// Which critical days are wanted: any, or only those of two cycles or more.
enum class CriticalKind { Any, Multiple };

bool IsWanted(uint8_t cycles, CriticalKind kind);

// The critical days from firstDay to lastDay, ends included, in order; none when lastDay comes
// before firstDay.
std::vector<CriticalDay> CriticalDaysBetween(int32_t birthDay, int32_t firstDay, int32_t lastDay,
                                             CriticalKind kind = CriticalKind::Any);
