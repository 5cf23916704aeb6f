/*
 * Puts one day's cycle levels and their average into a single spoken line, pairing names and
 * levels by position.
 */
#include "ui/DayLevelsText.h"

#include <QStringList>

namespace {

QString Percent(int32_t level) {
  // Widened first, because the lowest int32_t has no positive counterpart.
  const QString digits = QString::number(qAbs(qint64{level}));
  return (level < 0 ? QString(QChar(0x2212)) + digits : digits) + QStringLiteral(" %");
}

}  // namespace

QString DayLevelsText(const QString& day, const LevelNames& names, const TDayLevels& levels) {
  QStringList parts;
  for (size_t i = 0; i < levels.Cycles.size(); ++i)
    parts << names[i] + u' ' + Percent(levels.Cycles[i]);
  parts << names.back() + u' ' + Percent(levels.Average);
  return day + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}
