/*
 * Splits and joins day values, and converts them to and from calendar dates. DecodeDate and
 * EncodeDate undo each other by sharing the March-based year, the 146097-day era and the shift to
 * day 0.
 */
#include "model/TDateTime.h"

#include <cmath>

namespace {

// Day 0 is 30 December 1899; 1 March of year 0, where the civil-date arithmetic counts from, lies
// this many days before it.
constexpr int64_t kDaysFromCivilEpochToDayZero = 693899;  // 0000-03-01 .. 1899-12-30
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

TDateTime WholeDay(TDateTime value) {
  return std::trunc(value);
}

double TimeOfDay(TDateTime value) {
  return std::fabs(value - std::trunc(value));
}

TDateTime ComposeDateTime(TDateTime wholeDay, double timeOfDay) {
  // The fraction moves away from zero on negative days: -1 with 0.25 gives -1.25, where adding
  // would give -0.75, a time on day 0.
  return wholeDay < 0 ? wholeDay - timeOfDay : wholeDay + timeOfDay;
}

// Days are counted in eras of 400 years that start on 1 March, which puts the leap day at the
// end of each year (after H. Hinnant's civil calendar algorithms).
std::optional<CalendarDate> DecodeDate(TDateTime value) {
  // The bound keeps the cast to an integer defined; the exact year limits are checked at the end.
  if (!std::isfinite(value) || std::fabs(value) > 4.0e6) return std::nullopt;
  const int64_t days = static_cast<int64_t>(value) + kDaysFromCivilEpochToDayZero;
  // Division truncates toward zero, so negative days are lowered first to round down: day -1 falls
  // in era -1, not 0.
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // The corrections take out leap days before dividing: day 1460, a 29 February, gives (1460 - 1)
  // / 365 = 3, still the fourth year.
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March as 0, five of them spanning 153 days: dayOfYear 31 gives 157 / 153 =
  // 1, and day 31 - 31 + 1 = 1, so 1 April.
  const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  if (year < kMinYear || year > kMaxYear) return std::nullopt;
  return CalendarDate{year, month, day};
}

std::optional<TDateTime> EncodeDate(int year, int month, int day) {
  if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  // January and February close the previous March-based year; y is never below 0, so plain
  // division finds the era.
  const int64_t y = month <= 2 ? year - 1 : year;
  const int64_t era = y / 400;
  const int64_t yearOfEra = y - era * 400;
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return static_cast<TDateTime>(era * 146097 + dayOfEra - kDaysFromCivilEpochToDayZero);
}

double EncodeTime(int hour, int minute, int second, int millisecond) {
  return (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / 86400000.0;
}
