/*
 * Turns a Qt date pattern into an order of sections with the text around them, and back again. One
 * pass from left to right takes runs of equal characters: a run of letters becomes a section, and
 * other runs gather as the literal before the next section. A pattern that fails a check is
 * dropped whole for the default layout.
 */
#include "components/DateFieldFormat.h"

#include <optional>

namespace {

std::optional<DateFieldFormat> Parse(const QString& pattern) {
  DateFieldFormat format;
  int sections = 0;
  bool seen[3] = {false, false, false};
  QString literal;
  for (qsizetype i = 0; i < pattern.size();) {
    const QChar c = pattern[i];
    qsizetype run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c)
      ++run;
    i += run;
    if (c == u'\'' || c.isLetter()) {
      std::optional<DatePart> part;
      if (c == u'd' && run <= 2) part = DatePart::Day;
      if (c == u'M' && run <= 2) part = DatePart::Month;
      if (c == u'y' && run <= 4) part = DatePart::Year;
      // A quote matches no part, so quoted text ends here, as do ddd and MMM. Refusing a repeated
      // part also keeps the section count within Order's three places.
      if (!part || seen[static_cast<int>(*part)]) return std::nullopt;
      seen[static_cast<int>(*part)] = true;
      if (*part == DatePart::Day) format.TwoDigitDay = run == 2;
      if (*part == DatePart::Month) format.TwoDigitMonth = run == 2;
      format.Literals[sections] = literal;
      format.Order[sections++] = *part;
      literal.clear();
    } else {
      literal += QString(run, c);
    }
  }
  if (sections != 3) return std::nullopt;
  // Two sections written together could not be told apart.
  if (format.Literals[1].isEmpty() || format.Literals[2].isEmpty()) return std::nullopt;
  format.Literals[3] = literal;
  return format;
}

}  // namespace

DateFieldFormat DateFieldFormat::FromPattern(const QString& pattern) {
  return Parse(pattern).value_or(DateFieldFormat{});
}

DateFieldFormat DateFieldFormat::ForLocale(const QLocale& locale) {
  return FromPattern(locale.dateFormat(QLocale::ShortFormat));
}

QString DateFieldFormat::Pattern() const {
  QString pattern = Literals[0];
  for (int i = 0; i < 3; ++i) {
    switch (Order[i]) {
      case DatePart::Day:
        pattern += TwoDigitDay ? "dd" : "d";
        break;
      case DatePart::Month:
        pattern += TwoDigitMonth ? "MM" : "M";
        break;
      case DatePart::Year:
        // A pattern read with a short year comes back longer: d/M/yy returns as d/M/yyyy.
        pattern += "yyyy";
        break;
    }
    pattern += Literals[i + 1];
  }
  return pattern;
}
