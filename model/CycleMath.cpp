#include "model/CycleMath.h"

#include <cmath>
#include <limits>

// Every value here is worked in the x87 extended format; a double would move curves by a pixel.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the cycle arithmetic needs the 80-bit extended format for long double");

namespace {

// Reciprocals of the periods, each rounded once to the extended format: the angle is formed by
// multiplying by them, never by dividing by the period.
constexpr long double kReciprocal[] = {1.0L / 23, 1.0L / 28, 1.0L / 33, 1.0L / 38};
// Doubling is exact, so this is 2 pi rounded once as well.
constexpr long double kTwoPi = 2 * kPi;
// The sine's own argument reduction gives up from here on; such angles read as 0.
constexpr long double kLargestReducibleAngle = 0x1p63L;

long double ReciprocalOfPeriod(TCycle cycle) {
  return kReciprocal[static_cast<int>(cycle)];
}

// The x87 sine instruction: the extended format's own sine, several times faster than sinl,
// which reduces every angle in software. Callers keep the angle below 2^63, where it reduces.
long double ExtendedSine(long double angle) {
  long double sine;
  __asm__("fsin" : "=t"(sine) : "0"(angle));
  return sine;
}

}  // namespace

int32_t DayOffset(TDateTime viewDate, TDateTime birthDate) {
  const long double difference =
      static_cast<long double>(viewDate) - static_cast<long double>(birthDate);
  // Anything that truncates into the 32-bit range lies strictly between these two bounds.
  if (!(difference > -2147483649.0L && difference < 2147483648.0L)) {
    throw EDayOffsetError("the day offset does not fit a 32-bit integer");
  }
  return static_cast<int32_t>(difference);
}

long double CycleSine(TCycle cycle, long double offset) {
  long double angle = offset * ReciprocalOfPeriod(cycle);
  angle = angle * 2.0L;
  angle = angle * kPi;
  const bool reducible = std::fabs(angle) < kLargestReducibleAngle;  // false for NaN too
  return reducible ? ExtendedSine(angle) : 0.0L;
}

int32_t CycleValue(TCycle cycle, long double offset, int32_t scale) {
  const long double value = CycleSine(cycle, offset) * static_cast<long double>(scale);
  return static_cast<int32_t>(value);
}

double FastCycleSine(TCycle cycle, long double offset) {
  const int period = CycleTable(cycle).PeriodDays;
  // fmod is exact, so the phase keeps every bit of the offset however large it is.
  const long double phase = std::fmod(offset, static_cast<long double>(period));
  return std::sin(static_cast<double>(phase * (kTwoPi / period)));
}

int32_t CycleAverage(int32_t physical, int32_t emotional, int32_t intellectual,
                     int32_t intuitional) {
  // The sum times 0.25 is exact in the extended format, so its truncation is the quotient.
  const int64_t sum = int64_t{physical} + intellectual + emotional + intuitional;
  return static_cast<int32_t>(sum / 4);
}
