#pragma once

#include <QCommandLineOption>
#include <QString>
#include <optional>

#include "model/TDateTime.h"

class QCommandLineParser;

// The command line's critical days: `--export FILE.ics` writes them as a calendar, and
// `--critical-days` prints them, one line each, for scripts. The birth date is the saved one
// unless --birth gives it; --with names one person of People instead, and --people adds everyone
// of People to the birth date.
struct CriticalDaysRequest {
  QString CalendarPath;  // empty: printed
  int Days = 365;        // from today on
  std::optional<TDateTime> BirthDate;
  QString With;
  bool People = false;
};

inline constexpr int kMostExportDays = 3660;

// The options the parser takes for them.
struct CriticalDaysOptions {
  QCommandLineOption CriticalDays;
  QCommandLineOption Days;
  QCommandLineOption With;
  QCommandLineOption People;
  CriticalDaysOptions();
  void AddTo(QCommandLineParser& parser) const;
  // Whether any of the options that go with the days is set.
  bool AnyDetailSet(const QCommandLineParser& parser) const;
};

// A file name that asks for a calendar rather than a chart.
bool IsCalendarFile(const QString& path);

// The request the parsed options make, or the one-line reason they make none. `exportPath` is
// the file of --export, empty for --critical-days; `birth` is --birth's date when it is set.
struct CriticalDaysReading {
  std::optional<CriticalDaysRequest> Request;
  QString Error;
};
CriticalDaysReading ReadCriticalDays(const QCommandLineParser& parser,
                                     const CriticalDaysOptions& options, const QString& exportPath,
                                     std::optional<TDateTime> birth);

// Prints or writes the days; 0, or 1 with one line on standard error.
int RunCriticalDays(const CriticalDaysRequest& request);
