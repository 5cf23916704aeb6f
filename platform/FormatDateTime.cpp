/*
 * Turns a date into text by walking a pattern one run of equal letters at a time, ignoring case.
 * The two default formats are filled from the system locale at their first use and handed out by
 * reference, so an assignment through them changes what later calls with an empty pattern give.
 */
#include "platform/FormatDateTime.h"

#include <QLocale>

#include "platform/CalendarDay.h"

namespace {

// Qt's letters for day, month and year are the form library's once lowered.
QString SystemFormat(QLocale::FormatType type) {
  return QLocale::system().dateFormat(type).toLower();
}

}  // namespace

QString& ShortDateFormat() {
  static QString format = SystemFormat(QLocale::ShortFormat);
  return format;
}

QString& LongDateFormat() {
  static QString format = SystemFormat(QLocale::LongFormat);
  return format;
}

QString FormatDateTime(const QString& pattern, TDateTime value) {
  // The second test stops endless recursion: with both pattern and default empty, the loop below
  // runs zero times and gives an empty text.
  if (pattern.isEmpty() && !ShortDateFormat().isEmpty())
    return FormatDateTime(ShortDateFormat(), value);
  const QDate date = CalendarDay(value);
  if (!date.isValid()) return {};
  const QLocale locale;
  const int weekDay = date.dayOfWeek();
  auto twoDigits = [](int n) { return QString::number(n).rightJustified(2, '0'); };

  QString text;
  for (qsizetype i = 0; i < pattern.size();) {
    const QChar c = pattern[i].toLower();
    qsizetype run = 1;
    while (i + run < pattern.size() && pattern[i + run].toLower() == c)
      ++run;
    if (c == 'd') {
      const QString forms[] = {QString::number(date.day()), twoDigits(date.day()),
                               locale.dayName(weekDay, QLocale::ShortFormat),
                               locale.dayName(weekDay, QLocale::LongFormat)};
      // Runs past four letters count as four: "ddddd" picks index 3, the full day name.
      text += forms[std::min<qsizetype>(run, 4) - 1];
    } else if (c == 'm') {
      const QString forms[] = {QString::number(date.month()), twoDigits(date.month()),
                               locale.monthName(date.month(), QLocale::ShortFormat),
                               locale.monthName(date.month(), QLocale::LongFormat)};
      text += forms[std::min<qsizetype>(run, 4) - 1];
    } else if (c == 'y') {
      // For 2005, "yy" gives 5 padded to "05"; three or more letters give "2005".
      text += run <= 2 ? twoDigits(date.year() % 100) : QString::number(date.year());
    } else {
      text += pattern.mid(i, run);
    }
    i += run;
  }
  return text;
}
