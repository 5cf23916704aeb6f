#pragma once

#include <algorithm>
#include <array>

#include "model/Color.h"

// The four biorhythm cycles; each starts at birth.
enum class TCycle { cyPhysical, cyEmotional, cyIntellectual, cyIntuitional };

struct CycleInfo {
  int PeriodDays;  // 0 for the average, which has no period
  TColor Color;
};

// In legend order: Physical, Emotional, Intellectual, Intuitional.
inline constexpr std::array<TCycle, 4> kCycles{TCycle::cyPhysical, TCycle::cyEmotional,
                                               TCycle::cyIntellectual, TCycle::cyIntuitional};

inline constexpr CycleInfo CycleTable(TCycle cycle) {
  switch (cycle) {
    case TCycle::cyPhysical:
      return {23, clRed};
    case TCycle::cyEmotional:
      return {28, clBlue};
    case TCycle::cyIntellectual:
      return {33, clGreen};
    case TCycle::cyIntuitional:
      return {38, clFuchsia};
  }
  return {};
}

// The longest of the four periods: tables that hold one period of any cycle are this long.
inline constexpr int kLongestPeriodDays = [] {
  int longest = 0;
  for (TCycle cycle : kCycles)
    longest = std::max(longest, CycleTable(cycle).PeriodDays);
  return longest;
}();

inline constexpr CycleInfo kAverageInfo{0, clYellow};
