/*
 * Tries the trimmed text as an ISO date first, then against a pattern built from the field's
 * separators and order; InRange decides on what either one finds.
 */
#include "components/PastedDate.h"

#include <QRegularExpression>

namespace {

std::optional<QDate> InRange(QDate date, QDate first, QDate last) {
  // QDate is invalid for a day such as 31 February, which the patterns let through.
  if (!date.isValid() || date < first || date > last) return std::nullopt;
  return date;
}

QString SectionPattern(DatePart part) {
  return part == DatePart::Year ? QStringLiteral("(\\d{4})") : QStringLiteral("(\\d{1,2})");
}

}  // namespace

std::optional<QDate> PastedDate(const QString& text, const DateFieldFormat& format, QDate first,
                                QDate last) {
  const QString trimmed = text.trimmed();
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
  if (const QRegularExpressionMatch m = iso.match(trimmed); m.hasMatch()) {
    return InRange(QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()),
                   first, last);
  }

  QString pattern = '^' + QRegularExpression::escape(format.Literals[0].trimmed());
  for (int i = 0; i < 3; ++i) {
    // The text has lost its outer blanks, so the outer literals must lose theirs or would never
    // match.
    const QString literal = i < 2 ? format.Literals[i + 1] : format.Literals[3].trimmed();
    pattern += SectionPattern(format.Order[i]) + QRegularExpression::escape(literal);
  }
  const QRegularExpressionMatch m = QRegularExpression(pattern + '$').match(trimmed);
  if (!m.hasMatch()) return std::nullopt;
  int parts[3] = {};
  // DatePart's values serve as indexes, and the unpacking below relies on Day, Month and Year
  // being 0, 1 and 2.
  for (int i = 0; i < 3; ++i)
    parts[static_cast<int>(format.Order[i])] = m.captured(i + 1).toInt();
  const auto [day, month, year] = parts;
  return InRange(QDate(year, month, day), first, last);
}
