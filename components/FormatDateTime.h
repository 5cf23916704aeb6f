#pragma once

#include <QString>

#include "model/TDateTime.h"

// The date of a TDateTime as text, following a pattern of the form library's kind:
// d dd ddd dddd for the day (number, two digits, abbreviated and full day name), m mm mmm mmmm for
// the month likewise, yy and yyyy for the year; any other character stands for itself. Names
// come from the default locale. Gives an empty text for a value with no calendar date.
QString FormatDateTime(const QString& pattern, TDateTime value);
