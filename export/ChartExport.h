#pragma once

// The chart saved to a file, as a picture or as a table of its days. Works without a display:
// a QCoreApplication, or none, is enough, and no settings file is read or written.

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

#include "export/ChartSizes.h"
#include "model/TDateTime.h"

// What the chart shows: the dates it is drawn for, its size in its own pixels and its curves'
// pen width, as the main window draws it at the ordinary density.
struct ChartView {
  TDateTime ViewDate = 0;
  TDateTime BirthDate = 0;
  int Width = 0;
  int Height = 0;
  int16_t CurveWidth = 0;
};

// The chart of one of the Size menu's window sizes.
ChartView ChartViewOf(ChartSize size, TDateTime viewDate, TDateTime birthDate);

// The chart's pixels, exactly as the chart control shows them at the ordinary density; a null
// image for a chart without pixels.
QImage ChartImage(const ChartView& view);

// Why a chart could not be saved.
struct ChartSaveFailure {
  enum class Kind { UnknownType, NoPixels, NoDays, CannotWrite };
  Kind What = Kind::CannotWrite;
  QString Path;
  QString Reason;  // the system's words for a file that cannot be written
};

// The file's type from its extension, ignoring case: a PNG picture of the chart's pixels or a
// CSV table of its fifteen days (ChartDaysCsv). The file is replaced whole or not at all
// (WriteWholeFile).
std::optional<ChartSaveFailure> SaveChart(const QString& path, const ChartView& view);

// The table: a header row, then one row per day column from left to right: the date as
// yyyy-mm-dd, the four cycles' levels and their average in percent with one decimal, at whole
// days from the birth date, and the cycles whose curve crosses zero between that day and the
// next, empty when none. UTF-8, comma-separated, CR LF line ends. Nothing when the dates give
// no day offset or a day without a calendar date.
std::optional<QByteArray> ChartDaysCsv(const ChartView& view);

// A day as yyyy-mm-dd, as the table writes it; nothing for a day without a calendar date.
std::optional<QByteArray> IsoDate(TDateTime day);

// The failure in English, one line.
QString FailureText(const ChartSaveFailure& failure);

// A chart export as the command line asks for it.
struct ChartExportRequest {
  QString Path;
  TDateTime BirthDate = 0;  // day numbers
  TDateTime ViewDate = 0;
  ChartSize Size = ChartSize::Normal;
};

// Saves the chart; an empty text on success, else one line that says what went wrong.
QString ExportChart(const ChartExportRequest& request);
