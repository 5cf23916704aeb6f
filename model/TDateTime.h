#pragma once

#include <cstdint>
#include <optional>

// A date and time as days since 30 December 1899: the day in the whole part, the time of day in
// the size of the fraction. Days before the epoch are negative and still carry a positive time
// of day, so -1.25 is 29 December 1899 at 06:00.
using TDateTime = double;

struct CalendarDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  bool operator==(const CalendarDate&) const = default;
};

// The whole day of a value, truncated toward zero: the day number the settings file stores.
TDateTime WholeDay(TDateTime value);

// The time of day of a value, a fraction from 0 (midnight) up to but excluding 1.
double TimeOfDay(TDateTime value);

// Joins a whole day with a time of day on either side of the epoch.
TDateTime ComposeDateTime(TDateTime wholeDay, double timeOfDay);

// The calendar date of a day number in the proleptic Gregorian calendar; nothing for values
// that are not finite or lie outside the years 1 to 9999.
std::optional<CalendarDate> DecodeDate(TDateTime value);

// The day number of a calendar date; nothing for a date that does not exist.
std::optional<TDateTime> EncodeDate(int year, int month, int day);

// The fraction of a day for a time of day.
double EncodeTime(int hour, int minute, int second, int millisecond);
