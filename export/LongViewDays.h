#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "export/LongViewScene.h"

// One person's levels on one day: in whole percent as the main chart computes them
// (CycleValue on the percent scale, the average of the four truncated values), and in tenths
// as the table writes them, with the cycles critical that day (model/CriticalDays.h) as bits.
struct PersonLevels {
  int64_t Offset = 0;
  std::array<int32_t, kViewCycles.size()> Percent{};
  int32_t Average = 0;
  std::array<int64_t, kViewCycles.size()> Tenths{};
  int64_t AverageTenths = 0;
  uint8_t Critical = 0;  // bit i for kViewCycles[i]
};

struct LongViewDay {
  TDateTime Date = 0;  // a whole day
  int Relative = 0;    // days after the viewed day
  PersonLevels First;
  std::optional<PersonLevels> Second;
};

// The span's days from left to right; nothing when the dates give no day offset or a day has no
// calendar date. The viewed day is the main chart's viewed column, with its day offset; every
// other day lies a whole number of days from it.
std::optional<std::vector<LongViewDay>> LongViewDays(const LongViewScene& scene);

// The first person's day offset on the viewed day; nothing when the dates give none.
std::optional<int32_t> ViewedOffset(TDateTime viewDate, TDateTime birthDate);

// The day the main chart's viewed column stands for.
TDateTime ViewedDay(TDateTime viewDate);

PersonLevels PersonDayAt(int64_t offset);

// How many of the four primary cycles are critical: 2 a double, 3 or 4 a triple day.
int PrimaryCriticalCount(uint8_t critical);
