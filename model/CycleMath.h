#pragma once

#include <cstdint>
#include <stdexcept>

#include "model/Cycle.h"
#include "model/TDateTime.h"

// Pi rounded once to the extended format; every angle of a cycle is formed with it.
inline constexpr long double kPi = 3.14159265358979323846264338327950288L;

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

// The sine of a cycle in double precision, from the offset reduced exactly to one period: close
// to CycleSine (how close depends on the offset) and several times faster.
double FastCycleSine(TCycle cycle, long double offset);

// How far CycleSine can lie from FastCycleSine for offsets below `reach` in magnitude. CycleSine's
// angle ((offset * 1/period) * 2) * pi carries four roundings of at most 2^-64 relative each (the
// reciprocal, two products, pi), so it is off by at most angle * 2^-62 radians, the angle reaching
// 2 pi reach / 23 for the shortest period; fsin reduces with a 66-bit pi, adding at most
// angle / pi * 2^-66; FastCycleSine's exact reduction and double sine add under 2^-49. A sine
// moves no farther than its angle.
// Pi is rounded outward (3.1416 above, 3.1415 below) so that the bound stays one.
constexpr double FastSineErrorBound(double reach) {
  const double angle = 2 * 3.1416 * reach / 23;
  return angle * 0x1p-62 + angle / 3.1415 * 0x1p-66 + 0x1p-49;
}

// The average of the four truncated cycle values of one day, truncated toward zero.
int32_t CycleAverage(int32_t physical, int32_t emotional, int32_t intellectual,
                     int32_t intuitional);
