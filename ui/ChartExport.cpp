/*
 * Turns a view date, a birth date and a chart size into a file: a PNG picture or a CSV table of
 * the days around the view date, chosen by the suffix of the file's name. A ChartView carries the
 * dates and pixel measures to ChartImage and ChartDaysCsv, and SaveChart picks between them.
 * Problems travel as ChartSaveFailure values until FailureText words them; ExportChart chains the
 * steps and gives an empty text on success. ParseIsoDate and ParseChartSize turn written text into
 * values for such a request.
 */
#include "ui/ChartExport.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <array>
#include <cmath>

#include "chart/ChartRenderer.h"
#include "chart/TRasterCanvas.h"
#include "components/TDateTimePicker.h"
#include "components/TImage.h"
#include "model/CycleMath.h"
#include "platform/OneLine.h"
#include "settings/FilePath.h"
#include "settings/WholeFileWrite.h"

namespace {

struct SizeOfChart {
  int Width, Height;
  int16_t CurveWidth;
};

// The chart control of each size of the main window: Little's fills the client area the window
// leaves it; the window tests check that they agree.
constexpr std::array<SizeOfChart, 3> kChartSizes{{{197, 97, 1}, {285, 150, 2}, {450, 240, 3}}};

// Indexed by the value of a TCycle, as the first four levels of DayTenths are, so the order here
// must follow that of the cycles.
constexpr std::array<const char*, 4> kCycleNames{"Physical", "Emotional", "Intellectual",
                                                 "Intuitional"};

// A level in tenths of a percent, as the table writes it; never "-0.0".
int64_t Tenths(long double percent) {
  // Rounding to an integer is what drops the sign of a tiny negative level: -0.04 percent gives
  // -0.4, which becomes plain 0.
  return std::llround(percent * 10);
}

// The sign is taken off first because integer division would lose it: -5 has the whole part 0, yet
// must read "-0.5". Likewise -123 gives "-12.3".
QByteArray TenthsText(int64_t tenths) {
  const QByteArray sign = tenths < 0 ? "-" : "";
  const int64_t size = std::abs(tenths);
  return sign + QByteArray::number(size / 10) + '.' + QByteArray::number(size % 10);
}

// Padded with zeros to fixed widths, so year 987 becomes "0987"; nothing when the day number has
// no calendar date.
std::optional<QByteArray> IsoDate(TDateTime day) {
  const std::optional<CalendarDate> date = DecodeDate(day);
  if (!date) return std::nullopt;
  return QByteArray::number(date->Year).rightJustified(4, '0') + '-' +
         QByteArray::number(date->Month).rightJustified(2, '0') + '-' +
         QByteArray::number(date->Day).rightJustified(2, '0');
}

// The levels of one day, in percent: the four cycles in legend order, then their average.
std::array<int64_t, 5> DayTenths(int64_t dayOffset) {
  std::array<int64_t, 5> tenths{};
  long double sum = 0;
  for (TCycle cycle : kCycles) {
    const long double level = CycleSine(cycle, dayOffset) * 100;
    tenths[static_cast<size_t>(cycle)] = Tenths(level);
    // The average is made from the unrounded levels and rounded once, so it can differ by a tenth
    // from an average of the printed ones.
    sum += level;
  }
  tenths[4] = Tenths(sum / kCycles.size());
  return tenths;
}

// A curve that stands at zero on a day, or changes sign before the next, crosses zero then.
bool CrossesZero(int64_t today, int64_t tomorrow) {
  // A step from -3 to 4 counts for the day of the -3. A step from -3 to 0 does not: the next day,
  // standing at zero, reports it if the curve then moves on, so one crossing is not listed twice.
  return (today <= 0 && tomorrow > 0) || (today >= 0 && tomorrow < 0);
}

}  // namespace

ChartView ChartViewOf(ChartSize size, TDateTime viewDate, TDateTime birthDate) {
  // The enumerator is the index, so kChartSizes must keep the order of ChartSize.
  const SizeOfChart& chart = kChartSizes[static_cast<size_t>(size)];
  return {viewDate, birthDate, chart.Width, chart.Height, chart.CurveWidth};
}

QImage ChartImage(const ChartView& view) {
  // No pixels give a null image, which SaveChart reports as NoPixels.
  if (view.Width <= 0 || view.Height <= 0) return {};
  TRasterCanvas canvas(view.Width, view.Height);
  ChartTarget target{canvas, canvas.Width(), canvas.Height(), {}, {}};
  ChartGeometry drawn;
  DrawChart(target, drawn, view.ViewDate, view.BirthDate, view.CurveWidth);
  // Copied out of the canvas that goes with this scope.
  return TImage::Wrap(canvas).copy();
}

std::optional<QByteArray> ChartDaysCsv(const ChartView& view) {
  int32_t offset = 0;
  try {
    // Dates without a usable offset are signalled by an exception; it ends here, and SaveChart
    // reports NoDays.
    offset = DayOffset(view.ViewDate, view.BirthDate);
  } catch (const EDayOffsetError&) {
    return std::nullopt;
  }
  QByteArray csv = "Date";
  for (const char* name : kCycleNames)
    csv += QByteArray(",") + name;
  csv += ",Average,Critical\r\n";
  // The first row lies kViewedDayColumn days before the view date, so that the row of that number
  // is the view date itself. The offset below is shifted by the same amount to stay in step, in 64
  // bits so that the subtraction cannot overflow.
  const TDateTime firstDay = std::trunc(view.ViewDate - kViewedDayColumn);
  const int64_t firstOffset = int64_t{offset} - kViewedDayColumn;
  for (int column = 0; column < kDayColumns; ++column) {
    const std::optional<QByteArray> date = IsoDate(firstDay + column);
    // The calendar ends on 31 December 9999: the days up to it are the table.
    if (!date && column > kViewedDayColumn) break;
    // A missing date up to the viewed day fails the whole table; only the days after it may be cut
    // off.
    if (!date) return std::nullopt;
    const std::array<int64_t, 5> today = DayTenths(firstOffset + column);
    // The last row too needs the day after it, to see whether a curve crosses zero in between.
    const std::array<int64_t, 5> tomorrow = DayTenths(firstOffset + column + 1);
    csv += *date;
    for (int64_t level : today)
      csv += ',' + TenthsText(level);
    // Names are joined by blanks within one field, which stays empty without a crossing, so each
    // row keeps seven fields.
    QByteArrayList crossing;
    for (TCycle cycle : kCycles) {
      const auto i = static_cast<size_t>(cycle);
      if (CrossesZero(today[i], tomorrow[i])) crossing += kCycleNames[i];
    }
    csv += ',' + crossing.join(' ') + "\r\n";
  }
  return csv;
}

std::optional<ChartSaveFailure> SaveChart(const QByteArray& path, const ChartView& view) {
  using Kind = ChartSaveFailure::Kind;
  // Lower case makes "Chart.PNG" a picture too. The content is checked before the writing starts,
  // so a chart that cannot be made leaves the target alone.
  const QString type = QFileInfo(DecodePath(path)).suffix().toLower();
  WriteOutcome written;
  if (type == QLatin1String("png")) {
    const QImage image = ChartImage(view);
    if (image.isNull()) return ChartSaveFailure{Kind::NoPixels, path, {}};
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
  // The name as given, its bytes that are no text shown as such (OneLine).
  const QString path = OneLine(ArgumentText(failure.Path.constData()));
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
  // Both texts go in with one call, so a "%2" inside the path is not taken for the place of the
  // reason.
  return QStringLiteral("Cannot write \"%1\": %2.").arg(path, failure.Reason);
}

QString ExportChart(const ChartExportRequest& request) {
  const ChartView view = ChartViewOf(request.Size, request.ViewDate, request.BirthDate);
  const std::optional<ChartSaveFailure> failure = SaveChart(request.Path, view);
  return failure ? FailureText(*failure) : QString();
}

std::optional<TDateTime> ParseIsoDate(QStringView text) {
  static const QRegularExpression kIso(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
  const QRegularExpressionMatch match = kIso.match(text.toString());
  if (!match.hasMatch()) return std::nullopt;
  const std::optional<TDateTime> day = EncodeDate(
      match.capturedView(1).toInt(), match.capturedView(2).toInt(), match.capturedView(3).toInt());
  // The pattern checks only the shape; EncodeDate judges the day, and the picker's range then
  // narrows what is accepted.
  if (!day || !TDateTimePicker::InRange(*day)) return std::nullopt;
  return day;
}

std::optional<ChartSize> ParseChartSize(QStringView text) {
  constexpr std::array<std::pair<const char*, ChartSize>, 3> kNames{
      {{"little", ChartSize::Little}, {"normal", ChartSize::Normal}, {"big", ChartSize::Big}}};
  for (const auto& [name, size] : kNames) {
    if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return size;
  }
  return std::nullopt;
}
