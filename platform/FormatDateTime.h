#pragma once

#include <QString>

#include "model/TDateTime.h"

// The run time's default short and long date formats, patterns of the kind FormatDateTime takes.
// They start from the system's regional settings; the program may set them.
QString& ShortDateFormat();
QString& LongDateFormat();

// The date of a TDateTime as text, following a pattern of the form library's kind:
// d dd ddd dddd for the day (number, two digits, abbreviated and full day name), m mm mmm mmmm for
// the month likewise, yy and yyyy for the year; any other character stands for itself. An empty
// pattern means the default short date format. Names come from the default locale. Gives an
// empty text for a value with no calendar date.
QString FormatDateTime(const QString& pattern, TDateTime value);

// The day as the chart's readout, the chart's description and the seek dialog write it:
// "Fri 10 Mar 00".
inline constexpr const char* kReadoutDayFormat = "ddd dd mmm yy";
