#pragma once

#include <array>
#include <cstdint>

#include "model/Cycle.h"

// One day's levels in percent, as the chart samples them: each cycle's value at the whole day
// offset, in legend order, and their average.
struct TDayLevels {
  std::array<int32_t, kCycles.size()> Cycles{};
  int32_t Average = 0;
};

TDayLevels DayLevels(int64_t dayOffset);
