#pragma once

#include <array>
#include <cstdint>

#include "model/Cycle.h"

// How well two people's cycles agree, from the whole days between their birth dates: for a
// cycle of period T, 100 x |cos(pi x days / T)| rounded to a whole percent. In phase is 100,
// half a period apart is 0. The sign of the difference does not matter.
int CompatibilityPercent(TCycle cycle, int64_t daysBetween);

// The four cycles' compatibilities in legend order, and their average: the mean of the four
// unrounded values, rounded, so that it never carries the rounding of each.
struct Compatibility {
  std::array<int, kCycles.size()> Cycle{};
  int Average = 0;
};
Compatibility CompatibilityOf(int64_t daysBetween);
