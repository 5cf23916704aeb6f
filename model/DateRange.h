#pragma once

#include <cstdint>

#include "model/TDateTime.h"

// The days a date may take anywhere in the program, ends included, as day numbers.
struct DayRange {
  int32_t First = 0;
  int32_t Last = 0;
};

// 1 January 1601 to 31 December 9999: every date field, the saved birth dates, the command line
// and the export keep to it.
inline constexpr DayRange kDateRange{-109205, 2958465};

// Whether the value's whole day (WholeDay) lies in the range; never for NaN or an infinity.
constexpr bool InDateRange(TDateTime value) {
  return value > kDateRange.First - 1 && value < kDateRange.Last + 1;
}
