#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

#include "export/ChartExport.h"
#include "model/TDateTime.h"
#include "ui/CriticalDaysCommand.h"

// What the command line asks of the program. It is read before the application object exists,
// so that --help, --version and a mistyped option answer on a terminal without a display. An
// option that asks for something else gets a field of its own here, read in ReadCommandLine.
struct CommandLine {
  // The program answers on the terminal and ends instead of showing its window: with exit code 0
  // the text goes to standard output, otherwise to standard error.
  struct Answer {
    QString text;
    int exitCode = 0;
  };
  std::optional<Answer> answer;

  // --export: the chart saved to a file with no window and no display. The birth date is the
  // saved one and the date today when the command line gives none.
  struct Export {
    QByteArray path;  // the file system's bytes, as given
    std::optional<TDateTime> birthDate;
    std::optional<TDateTime> viewDate;
    ChartSize size = ChartSize::Normal;
    // --days: the long view's span instead of the fifteen-day chart, with --cycles all its
    // three secondary cycles too and --with a second person from the saved people.
    std::optional<int> days;
    bool allCycles = false;
    std::optional<QString> with;
    // With --days, --size WIDTHxHEIGHT: the picture's size in pixels.
    std::optional<QSize> pictureSize;
  };
  std::optional<Export> exportChart;

  // --critical-days, or --export of a calendar file.
  std::optional<CriticalDaysRequest> criticalDays;

  // --tray: the window starts hidden, the icon in the notification area.
  bool tray = false;
};

// The exit code of a command line the program does not understand.
constexpr int kCommandLineMisuse = 2;

// The arguments as the system gives them, the program's own name first.
QStringList CommandLineArguments(int argc, char** argv);

CommandLine ReadCommandLine(const QStringList& arguments);

// Prints the answer where it belongs and gives the exit code.
int PrintAnswer(const CommandLine::Answer& answer);

// A command that needs the saved settings refuses a file too large to read, in one line; 1.
int RefuseTooLargeSettings(const QByteArray& path);

// A date written YYYY-MM-DD, as a day number; nothing for text that is no such date. Whether the
// chart can show it is for the caller to ask (InDateRange).
std::optional<TDateTime> ParseIsoDate(QStringView text);

// "little", "normal" or "big", ignoring case.
std::optional<ChartSize> ParseChartSize(QStringView text);

// The long view's picture: "1920x1080" (x or X), from the smallest size its axis and legend fit
// in to the largest that keeps the picture under 64 MiB.
inline constexpr QSize kSmallestPicture{320, 200};
inline constexpr QSize kLargestPicture{4096, 4096};
std::optional<QSize> ParsePictureSize(QStringView text);

// Saves the chart the command line asks for, reading the settings file for a birth date it does
// not give and writing none; 0, or 1 with one line on standard error.
int RunExport(const CommandLine::Export& request);
