#pragma once

#include <QDate>

#include "model/TDateTime.h"

// Between the day numbers of TDateTime and Qt's dates, both in the proleptic Gregorian calendar.

// The day number of a date; 0 for a date that is not valid.
TDateTime DayNumber(const QDate& date);

// The date of a value's whole day; an invalid QDate when it has none (outside the years 1 to
// 9999, or not finite).
QDate CalendarDay(TDateTime value);
