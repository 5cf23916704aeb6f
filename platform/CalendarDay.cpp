/*
 * Both directions pass through year, month and day, leaving the year limits to EncodeDate and
 * DecodeDate.
 */
#include "platform/CalendarDay.h"

TDateTime DayNumber(const QDate& date) {
  return EncodeDate(date.year(), date.month(), date.day()).value_or(0);
}

QDate CalendarDay(TDateTime value) {
  const std::optional<CalendarDate> date = DecodeDate(value);
  return date ? QDate(date->Year, date->Month, date->Day) : QDate();
}
