#include "model/CycleMath.h"

#include <array>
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

// One period of whole days per cycle, in FastCycleSine's values.
class DaySineTable {
 public:
  DaySineTable() {
    for (TCycle cycle : kCycles) {
      const int period = CycleTable(cycle).PeriodDays;
      for (int day = 0; day < period; ++day)
        sines_[static_cast<int>(cycle)][day] = FastCycleSine(cycle, day);
    }
  }

  // `phase` is the day's remainder by the period, from 0 up. Sine is odd, so a day before birth
  // reads the table at the opposite phase.
  double At(TCycle cycle, int64_t day, int64_t phase) const {
    const auto& sines = sines_[static_cast<int>(cycle)];
    if (day >= 0 || phase == 0) return sines[phase];
    return -sines[CycleTable(cycle).PeriodDays - phase];
  }

 private:
  std::array<std::array<double, kLongestPeriodDays>, kCycles.size()> sines_{};
};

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

namespace {

const DaySineTable& DaySines() {
  static const DaySineTable table;
  return table;
}

// The rare day too close to a whole number for the table: kept out of line, so that the extended
// arithmetic's set-up does not weigh on every day.
__attribute__((noinline)) int32_t ExactDayValue(TCycle cycle, int64_t day, int32_t scale) {
  return CycleValue(cycle, static_cast<long double>(day), scale);
}

bool WithinFastReach(int64_t day) {
  return day > -kFastDayReach && day < kFastDayReach;
}

// Marks a day whose value only the extended sine can tell.
constexpr int64_t kExactValueNeeded = INT64_MIN;

// A day's value from the table's sine of the day, or kExactValueNeeded. CycleValue's own value
// lies within the slack of the table's; when everything within the slack truncates alike, that
// is the answer without the extended sine. Truncation toward zero gives 0 to all of (-1, 1), so
// the days at the zeros of a cycle, whose values are tiny but seldom exactly 0, need no exact
// look either. Odd in the sine: the negated sine gives the negated value, or the same mark.
int64_t FastDayValue(double sine, int32_t scale) {
  const double value = sine * scale;
  const double slack = kDaySineMargin * std::fabs(static_cast<double>(scale));
  // |value| <= |scale| fits an int64, and taking off its whole part is exact.
  const double whole = static_cast<double>(static_cast<int64_t>(value));
  const double fraction = std::fabs(value - whole);
  if ((whole == 0 || fraction > slack) && fraction < 1 - slack) return static_cast<int64_t>(whole);
  return kExactValueNeeded;
}

// FastDayValue of one period of whole days per cycle at one scale. A chart is drawn at the same
// scale over and over, so each thread keeps the table of the last scale it asked for.
class DayValueTable {
 public:
  static const DayValueTable& At(int32_t scale) {
    thread_local DayValueTable table;
    if (!table.filled_ || table.scale_ != scale) table.Fill(scale);
    return table;
  }

  // As DaySineTable::At, with the value's sign turned for a day before birth.
  int64_t Value(TCycle cycle, int64_t day, int64_t phase) const {
    const auto& values = values_[static_cast<int>(cycle)];
    if (day >= 0 || phase == 0) return values[phase];
    const int64_t mirrored = values[CycleTable(cycle).PeriodDays - phase];
    return mirrored == kExactValueNeeded ? kExactValueNeeded : -mirrored;
  }

 private:
  void Fill(int32_t scale) {
    const DaySineTable& sines = DaySines();
    for (TCycle cycle : kCycles) {
      for (int day = 0; day < CycleTable(cycle).PeriodDays; ++day)
        values_[static_cast<int>(cycle)][day] = FastDayValue(sines.At(cycle, day, day), scale);
    }
    scale_ = scale;
    filled_ = true;
  }

  bool filled_ = false;
  int32_t scale_ = 0;
  std::array<std::array<int64_t, kLongestPeriodDays>, kCycles.size()> values_{};
};

}  // namespace

void DayCycleValues(TCycle cycle, int64_t firstDay, int32_t count, int32_t scale, int32_t* values) {
  const DayValueTable& table = DayValueTable::At(scale);
  const int64_t period = CycleTable(cycle).PeriodDays;
  int64_t phase = (firstDay % period + period) % period;
  for (int32_t i = 0; i < count; ++i) {
    const int64_t day = firstDay + i;
    const int64_t value = WithinFastReach(day) ? table.Value(cycle, day, phase) : kExactValueNeeded;
    values[i] =
        value != kExactValueNeeded ? static_cast<int32_t>(value) : ExactDayValue(cycle, day, scale);
    if (++phase == period) phase = 0;
  }
}

int32_t CycleAverage(int32_t physical, int32_t emotional, int32_t intellectual,
                     int32_t intuitional) {
  // The sum times 0.25 is exact in the extended format, so its truncation is the quotient.
  const int64_t sum = int64_t{physical} + intellectual + emotional + intuitional;
  return static_cast<int32_t>(sum / 4);
}
