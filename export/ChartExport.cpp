/*
 * Turns a chart view into a PNG picture or a CSV table and saves it. ExportChart builds the view
 * from a menu size and hands it to SaveChart, which picks the format by the path's extension,
 * makes the image or the table, and only then starts the write. Failures travel back as a
 * ChartSaveFailure, which FailureText puts into words. Picture and table are both worked out from
 * the same ChartView, so they cover the same dates.
 */
#include "export/ChartExport.h"

#include <QFileInfo>
#include <array>
#include <cmath>

#include "chart/ChartRenderer.h"
#include "chart/TRasterCanvas.h"
#include "export/CanvasImage.h"
#include "files/FilePath.h"
#include "files/WholeFileWrite.h"
#include "model/CriticalDays.h"
#include "model/CycleMath.h"

namespace {

// Indexed by the numeric value of TCycle, as are the levels in DayTenths, so the order here must
// follow the enum.
constexpr std::array<const char*, 4> kCycleNames{"Physical", "Emotional", "Intellectual",
                                                 "Intuitional"};

// A level in tenths of a percent, as the table writes it; never "-0.0".
int64_t Tenths(long double percent) {
  // Halves round away from zero: 12.25 percent gives 123. A level of -0.04 gives 0, and an integer
  // zero carries no sign.
  return std::llround(percent * 10);
}

// The levels of one day, in percent: the four cycles in legend order, then their average.
std::array<int64_t, 5> DayTenths(int64_t dayOffset) {
  std::array<int64_t, 5> tenths{};
  long double sum = 0;
  for (TCycle cycle : kCycles) {
    const long double level = CycleSine(cycle, dayOffset) * 100;
    tenths[static_cast<size_t>(cycle)] = Tenths(level);
    // The average is taken from the unrounded levels, so it is rounded once and can differ
    // slightly from the mean of the printed figures.
    sum += level;
  }
  tenths[4] = Tenths(sum / kCycles.size());
  return tenths;
}

}  // namespace

// The sign is set apart because dividing -5 by 10 gives 0 and would lose it: -5 becomes "-0.5",
// and -125 becomes "-12.5".
QByteArray TenthsText(int64_t tenths) {
  const QByteArray sign = tenths < 0 ? "-" : "";
  const int64_t size = std::abs(tenths);
  return sign + QByteArray::number(size / 10) + '.' + QByteArray::number(size % 10);
}

std::optional<QByteArray> IsoDate(TDateTime day) {
  const std::optional<CalendarDate> date = DecodeDate(day);
  if (!date) return std::nullopt;
  return QByteArray::number(date->Year).rightJustified(4, '0') + '-' +
         QByteArray::number(date->Month).rightJustified(2, '0') + '-' +
         QByteArray::number(date->Day).rightJustified(2, '0');
}

ChartView ChartViewOf(ChartSize size, TDateTime viewDate, TDateTime birthDate) {
  const ChartSizeInfo& chart = SizeInfo(size);
  return {viewDate, birthDate, chart.ChartWidth, chart.ChartHeight, chart.CurveWidth};
}

QImage ChartImage(const ChartView& view) {
  // Tested before a canvas of that size is made; SaveChart reports the null image as NoPixels.
  if (view.Width <= 0 || view.Height <= 0) return {};
  TRasterCanvas canvas(view.Width, view.Height);
  ChartTarget target{canvas, canvas.Width(), canvas.Height(), {}, {}};
  DrawChart(target, view.ViewDate, view.BirthDate, view.CurveWidth);
  // Copied out of the canvas that goes with this scope.
  return CanvasImage(canvas).copy();
}

std::optional<QByteArray> ChartDaysCsv(const ChartView& view) {
  int32_t offset = 0;
  try {
    offset = DayOffset(view.ViewDate, view.BirthDate);
  } catch (const EDayOffsetError&) {
    return std::nullopt;
  }
  QByteArray csv = "Date";
  for (const char* name : kCycleNames)
    csv += QByteArray(",") + name;
  csv += ",Average,Critical\r\n";
  // The table starts kViewedDayColumn days early so that the viewed day falls in that column; the
  // time of day is dropped.
  const TDateTime firstDay = std::trunc(view.ViewDate - kViewedDayColumn);
  // Widened to 64 bits before subtracting, since an offset near the lowest int32_t would overflow.
  const int64_t firstOffset = int64_t{offset} - kViewedDayColumn;
  for (int column = 0; column < kDayColumns; ++column) {
    const std::optional<QByteArray> date = IsoDate(firstDay + column);
    // The calendar ends on 31 December 9999: the days up to it are the table.
    if (!date && column > kViewedDayColumn) break;
    // At the viewed day or earlier a missing date gives up the whole table, including rows already
    // built.
    if (!date) return std::nullopt;
    csv += *date;
    for (int64_t level : DayTenths(firstOffset + column))
      csv += ',' + TenthsText(level);
    // Several names share the last field, parted by blanks rather than commas, so the number of
    // columns stays the same on every row.
    QByteArrayList crossing;
    for (TCycle cycle : kCycles) {
      if (IsCriticalDay(cycle, firstOffset + column))
        crossing += kCycleNames[static_cast<size_t>(cycle)];
    }
    csv += ',' + crossing.join(' ') + "\r\n";
  }
  return csv;
}

std::optional<ChartSaveFailure> SaveChart(const QByteArray& path, const ChartView& view) {
  using Kind = ChartSaveFailure::Kind;
  // Only what follows the last dot counts: "chart.old.PNG" is a picture, and a name without a dot
  // ends as UnknownType.
  const QString type = QFileInfo(DecodePath(path)).suffix().toLower();
  WriteOutcome written;
  if (type == QLatin1String("png")) {
    const QImage image = ChartImage(view);
    if (image.isNull()) return ChartSaveFailure{Kind::NoPixels, path, {}};
    // The result of save is passed on, so a failed encoding counts as a failed write.
    written = WriteWholeFile(path, [&](QIODevice& file) { return image.save(&file, "PNG"); });
  } else if (type == QLatin1String("csv")) {
    const std::optional<QByteArray> csv = ChartDaysCsv(view);
    if (!csv) return ChartSaveFailure{Kind::NoDays, path, {}};
    written = WriteWholeFile(path, *csv);
  } else {
    return ChartSaveFailure{Kind::UnknownType, path, {}};
  }
  if (!written) return ChartSaveFailure{Kind::CannotWrite, path, written.Reason()};
  return std::nullopt;
}

QString FailureText(const ChartSaveFailure& failure) {
  using Kind = ChartSaveFailure::Kind;
  const QString path = ArgumentText(failure.Path.constData());
  switch (failure.What) {
    case Kind::UnknownType:
      return QStringLiteral("Cannot save \"%1\": name it .png for a picture or .csv for a table.")
          .arg(path);
    case Kind::NoPixels:
      return QStringLiteral("Cannot save \"%1\": the chart has no pixels.").arg(path);
    case Kind::NoDays:
      return QStringLiteral("Cannot save \"%1\": the dates give no chart.").arg(path);
    case Kind::CannotWrite:
      break;
  }
  // Both arguments go in with one call: chained calls would take a "%2" inside the path for the
  // place of the reason.
  return QStringLiteral("Cannot write \"%1\": %2.").arg(path, failure.Reason);
}

QString ExportChart(const ChartExportRequest& request) {
  const ChartView view = ChartViewOf(request.Size, request.ViewDate, request.BirthDate);
  const std::optional<ChartSaveFailure> failure = SaveChart(request.Path, view);
  return failure ? FailureText(*failure) : QString();
}
