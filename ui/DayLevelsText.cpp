/*
 * Words a day's date and its cycle levels as one line, the average last.
 */
#include "ui/DayLevelsText.h"

#include <QStringList>

#include "platform/CalendarDay.h"

namespace {

QString Percent(int32_t level) {
  // Widened to 64 bits first, because the lowest int32_t has no positive counterpart in 32 bits.
  const QString digits = QString::number(qAbs(qint64{level}));
  return (level < 0 ? QString(QChar(0x2212)) + digits : digits) + QStringLiteral(" %");
}

}  // namespace

QString SpokenDay(const QLocale& language, TDateTime day) {
  const QDate date = CalendarDay(day);
  return date.isValid() ? language.toString(date, QStringLiteral("dddd d MMMM yyyy")) : QString();
}

QString DayLevelsText(const QString& day, const LevelNames& names, const TDayLevels& levels) {
  QStringList parts;
  for (size_t i = 0; i < levels.Cycles.size(); ++i)
    parts << names[i] + u' ' + Percent(levels.Cycles[i]);
  // LevelNames has one entry more than there are cycles, and that last one belongs to the average.
  parts << names.back() + u' ' + Percent(levels.Average);
  return day + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}
