#pragma once

#include <cstdint>

// Where the chart's days and levels lie, derived from the chart's size at every draw.
struct ChartGeometry {
  int32_t DayWidth = 0;   // pixels per day column
  int32_t ViewDayX = 0;   // x of the viewed day's sample
  int32_t MidY = 0;       // row of the zero line
  int32_t Amplitude = 0;  // pixels from the zero line to a cycle's extreme
};

inline constexpr int kDayColumns = 15;
inline constexpr int kViewedDayColumn = 7;

// Integer arithmetic only: H div 2 and H div 10 are truncated before they are subtracted.
inline constexpr ChartGeometry ComputeChartGeometry(int32_t width, int32_t height) {
  ChartGeometry g;
  g.Amplitude = height / 2 - height / 10;
  g.ViewDayX = static_cast<int32_t>((int64_t{kViewedDayColumn} * width) / kDayColumns);
  g.MidY = height / 2;
  g.DayWidth = width / kDayColumns;
  return g;
}
