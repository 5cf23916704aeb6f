#pragma once

#include <algorithm>
#include <array>

#include "model/Color.h"

// The four biorhythm cycles; each starts at birth.
enum class TCycle { cyPhysical, cyEmotional, cyIntellectual, cyIntuitional };

struct CycleInfo {
  const char* LegendCaption;
  int PeriodDays;  // 0 for the average, which has no period
  TColor Color;
  int DrawingOrder;  // place within one day step of the chart, 1 drawn first
};

// In legend order: Physical, Emotional, Intellectual, Intuitional.
inline constexpr std::array<TCycle, 4> kCycles{TCycle::cyPhysical, TCycle::cyEmotional,
                                               TCycle::cyIntellectual, TCycle::cyIntuitional};

inline constexpr CycleInfo CycleTable(TCycle cycle) {
  switch (cycle) {
    case TCycle::cyPhysical:
      return {"Physical", 23, clRed, 1};
    case TCycle::cyEmotional:
      return {"Emotional", 28, clBlue, 4};
    case TCycle::cyIntellectual:
      return {"Intellectual", 33, clGreen, 2};
    case TCycle::cyIntuitional:
      return {"Intuitional", 38, clFuchsia, 3};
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

inline constexpr CycleInfo kAverageInfo{"Average", 0, clYellow, 5};
