#pragma once

// The chart saved to a file, as a picture or as a table of its days. Works without a display:
// a QCoreApplication, or none, is enough, and no settings file is read or written.

#include <QByteArray>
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
  QByteArray Path;  // the file system's bytes
  QString Reason;   // why a file cannot be written (WriteOutcome::Reason)
};

// The file's type from its extension, ignoring case: a PNG picture of the chart's pixels or a
// CSV table of its fifteen days (ChartDaysCsv). The file is replaced whole or not at all, by the
// rules of WriteWholeFile. The path is the file system's bytes.
std::optional<ChartSaveFailure> SaveChart(const QByteArray& path, const ChartView& view);

// The table: a header row, then one row per day column from left to right: the date as
// yyyy-mm-dd, the four cycles' levels and their average in percent with one decimal, at whole
// days from the birth date, and the cycles whose curve crosses zero between that day and the
// next, empty when none. UTF-8, comma-separated, CR LF line ends. Near 31 December 9999 the
// rows end on that day. Nothing when the dates give no day offset or the viewed day or one
// before it has no calendar date.
std::optional<QByteArray> ChartDaysCsv(const ChartView& view);

// A day as yyyy-mm-dd, as the table writes it; nothing for a day without a calendar date.
std::optional<QByteArray> IsoDate(TDateTime day);

// A level in tenths of a percent as the tables write it, with one decimal: "-12.5".
QByteArray TenthsText(int64_t tenths);

// The failure in English, one line but for what the path holds (OneLine escapes it); bytes of the
// path that are no text are lone surrogates (ArgumentText).
QString FailureText(const ChartSaveFailure& failure);

// A chart export as the command line asks for it.
struct ChartExportRequest {
  QByteArray Path;
  TDateTime BirthDate = 0;  // day numbers
  TDateTime ViewDate = 0;
  ChartSize Size = ChartSize::Normal;
};

// Saves the chart; an empty text on success, else one line that says what went wrong.
QString ExportChart(const ChartExportRequest& request);
