#pragma once

#include <QLocale>
#include <QString>
#include <array>

enum class DatePart { Day, Month, Year };

// How a date field lays out its date: day, month and year in the system's short date order, with
// its separators, a numeric day and month (one or two digits as the system writes them) and
// always a four-digit year, so that a birth date shows its century.
struct DateFieldFormat {
  std::array<DatePart, 3> Order{DatePart::Day, DatePart::Month, DatePart::Year};
  // Literals[0] comes before the first section, Literals[i] between sections i - 1 and i, and
  // Literals[3] after the last.
  std::array<QString, 4> Literals{QString(), QStringLiteral("/"), QStringLiteral("/"), QString()};
  bool TwoDigitDay = true;
  bool TwoDigitMonth = true;

  // The layout of a Qt date pattern; "dd/MM/yyyy" for one that names the month or the weekday,
  // lacks a day, a month or a year, or quotes text.
  static DateFieldFormat FromPattern(const QString& pattern);
  static DateFieldFormat ForLocale(const QLocale& locale);

  // Back as a Qt date pattern, four-digit year included.
  QString Pattern() const;

  bool operator==(const DateFieldFormat&) const = default;
};
