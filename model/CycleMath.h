#pragma once

#include <cstdint>
#include <stdexcept>

#include "model/Cycle.h"
#include "model/TDateTime.h"

// The chart's scale is its amplitude in pixels; the day search works on this one, in percent.
inline constexpr int32_t PercentScale = 100;

// Raised when two dates give no day offset: a difference that is not a number or does not fit
// a 32-bit signed integer.
class EDayOffsetError : public std::range_error {
 public:
  using std::range_error::range_error;
};

// Whole days from the birth date to the viewed date: the difference of the full values,
// truncated toward zero.
int32_t DayOffset(TDateTime viewDate, TDateTime birthDate);

// The sine that CycleValue scales, in the extended format; 0 where the angle is too large to
// reduce.
long double CycleSine(TCycle cycle, long double offset);

// The value of a cycle at a day offset, from minus the scale to the scale, truncated toward zero.
int32_t CycleValue(TCycle cycle, long double offset, int32_t scale);

// The average of the four truncated cycle values of one day, truncated toward zero.
int32_t CycleAverage(int32_t physical, int32_t intellectual, int32_t emotional,
                     int32_t intuitional);
