/*
 * Reads the pattern one run of equal letters at a time, ignoring case, and replaces each run of d,
 * m or y with that part of the decoded date. Other runs are copied with their case kept.
 */
#include "components/FormatDateTime.h"

#include <QDate>
#include <QLocale>

QString FormatDateTime(const QString& pattern, TDateTime value) {
  const std::optional<CalendarDate> date = DecodeDate(value);
  if (!date) return {};
  const QLocale locale;
  const int weekDay = QDate(date->Year, date->Month, date->Day).dayOfWeek();
  auto twoDigits = [](int n) { return QString::number(n).rightJustified(2, '0'); };

  QString text;
  for (qsizetype i = 0; i < pattern.size();) {
    const QChar c = pattern[i].toLower();
    qsizetype run = 1;
    while (i + run < pattern.size() && pattern[i + run].toLower() == c)
      ++run;
    if (c == 'd') {
      const QString forms[] = {QString::number(date->Day), twoDigits(date->Day),
                               locale.dayName(weekDay, QLocale::ShortFormat),
                               locale.dayName(weekDay, QLocale::LongFormat)};
      // A run longer than four counts as four, so "ddddd" gives the same full name as "dddd".
      text += forms[std::min<qsizetype>(run, 4) - 1];
    } else if (c == 'm') {
      const QString forms[] = {QString::number(date->Month), twoDigits(date->Month),
                               locale.monthName(date->Month, QLocale::ShortFormat),
                               locale.monthName(date->Month, QLocale::LongFormat)};
      text += forms[std::min<qsizetype>(run, 4) - 1];
    } else if (c == 'y') {
      // One or two letters give two digits, so 2005 becomes "05"; three or more give the whole
      // year.
      text += run <= 2 ? twoDigits(date->Year % 100) : QString::number(date->Year);
    } else {
      text += pattern.mid(i, run);
    }
    i += run;
  }
  return text;
}
