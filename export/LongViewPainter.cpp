/*
 * Lays out and paints the chart of curves over a span of days, on whatever device the painter has.
 * LayOutLongView first divides the area into legend, plot and axis margins and fixes the scale;
 * the painting functions then only read that layout, and so does the lookup of a day from a
 * position. Curves are computed afresh from day offsets at the plot's pixel scale, while shading
 * and marks come from the day records. The layout's font and day count must match the painter's
 * font and the records passed in, or legend lines and columns drift apart. PaintLongViewPage adds
 * a title and the span's dates above the same chart.
 */
#include "export/LongViewPainter.h"

#include <QDate>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "export/CurveStroke.h"
#include "export/LongViewPalette.h"
#include "model/Compatibility.h"
#include "model/CycleMath.h"
#include "model/TDateTime.h"

namespace {

constexpr qreal kPad = 6;
constexpr qreal kLegendSample = 22;   // the length of a legend's line sample
constexpr qreal kLegendGap = 14;      // between two legend entries
constexpr qreal kCurveWidth = 2;      // the first person's curves
constexpr qreal kSecondWidth = 1.25;  // the second person's, dashed
constexpr qreal kMarkRadius = 3;      // a critical day on a curve
// Below this many pixels a day, a polyline through the days is as smooth as a curve.
constexpr qreal kSmoothFromDayWidth = 8;
// A cap on the points per day, so that a short span on a wide plot does not make needlessly long
// polylines.
constexpr int kMostStepsPerDay = 16;
constexpr std::array<int, 5> kPercentLines{100, 50, 0, -50, -100};
// In ascending order, because DayLabelStep takes the first that fits.
constexpr std::array<int, 5> kDayLabelSteps{1, 2, 5, 10, 15};

// In units of the pen's width, as Qt reads dash patterns: at a width of 1.25 a dash is 3.75 long
// and a gap 2.5.
const QList<qreal> kSecondDashes{3, 2};

// Writes a true minus sign instead of a hyphen. The left margin is measured with this function
// too, so the width kept free matches the labels drawn.
QString SignedNumber(int value) {
  const QString digits = QString::number(std::abs(value));
  return value < 0 ? QString(QChar(0x2212)) + digits : digits;
}

// 0 for Saturday: day 0, 30 December 1899, was one.
int WeekdayFromSaturday(TDateTime day) {
  // Rounds down, not toward zero, so that a time within a day before day 0 still belongs to that
  // day.
  const auto number = static_cast<int64_t>(std::floor(day));
  // The remainder of a negative number is negative in C++, hence the added 7: day -1 gives -1,
  // then 6, a Friday.
  return int(((number % 7) + 7) % 7);
}

bool IsWeekend(TDateTime day) {
  return WeekdayFromSaturday(day) < 2;
}

struct LegendEntry {
  int Curve = 0;  // kCurveCount for the second person's line
  QString Text;
};

QString SecondPersonText(const LongViewScene& scene, const LongViewTexts& texts);

// Breaks the legend into lines of at most the given width where entries allow it. Both the layout,
// for the legend's height, and PaintLegend, for its text, call this, so the same font and width
// must reach it each time.
std::vector<std::vector<LegendEntry>> LegendLines(const LongViewScene& scene,
                                                  const LongViewTexts& texts,
                                                  const QFontMetricsF& metrics, qreal width) {
  std::vector<std::vector<LegendEntry>> lines(1);
  qreal x = 0;
  for (int curve = 0; curve < kCurveCount; ++curve) {
    if (!(scene.Curves & CurveBit(curve))) continue;
    const qreal entry = kLegendSample + 4 + metrics.horizontalAdvance(texts.Curves[size_t(curve)]);
    // The test for x keeps an entry wider than the whole legend from leaving an empty line before
    // it.
    if (x > 0 && x + entry > width) {
      lines.emplace_back();
      x = 0;
    }
    lines.back().push_back({curve, texts.Curves[size_t(curve)]});
    x += entry + kLegendGap;
  }
  // The second person's text gets a line of its own and is not broken, however long it is.
  if (scene.Second) lines.push_back({{kCurveCount, SecondPersonText(scene, texts)}});
  return lines;
}

QString SecondPersonText(const LongViewScene& scene, const LongViewTexts& texts) {
  // Compatibility depends on the distance between the two births in whole days, so the times of
  // day are dropped before subtracting.
  const int64_t days = static_cast<int64_t>(WholeDay(scene.Second->BirthDate)) -
                       static_cast<int64_t>(WholeDay(scene.BirthDate));
  const Compatibility compatibility = CompatibilityOf(days);
  QStringList parts;
  for (size_t i = 0; i < kCycles.size(); ++i)
    parts << texts.Curves[i] + u' ' + QString::number(compatibility.Cycle[i]) +
                 QStringLiteral(" %");
  parts << texts.Curves[kAverageCurve] + u' ' + QString::number(compatibility.Average) +
               QStringLiteral(" %");
  return scene.Second->Name + QStringLiteral(" \u2014 ") + texts.Compatibility +
         QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

// The middle of a day's column. Indexes of -1 and of the day count are valid here and lie just
// outside the plot; CurvePoints uses both.
qreal DayX(const LongViewLayout& layout, int index) {
  return layout.Plot.left() + (index + 0.5) * layout.DayWidth;
}

QRectF DayColumn(const LongViewLayout& layout, int index) {
  return QRectF(layout.Plot.left() + index * layout.DayWidth, layout.Plot.top(), layout.DayWidth,
                layout.Plot.height());
}

// The amplitude is in device pixels, the result in the painter's coordinates. With 200 device
// pixels at density 2, 50 percent is 100 device pixels, so 50 above MidY; y grows downward, hence
// the subtraction.
qreal LevelY(const LongViewLayout& layout, int percent) {
  const long double pixels = static_cast<long double>(percent) * layout.AmplitudePixels / 100;
  return layout.MidY - static_cast<qreal>(pixels) / layout.Density;
}

// The curve through the days: smooth where the days are wide enough to show its bends.
void DrawCurve(QPainter& painter, const LongViewLayout& layout, const QPen& pen,
               const std::vector<QPointF>& points) {
  // A day 8 wide gets 4 steps, one 20 wide gets 10, and from 32 on the cap of 16 holds. Below 8 a
  // single step joins the days by straight lines.
  const int steps = layout.DayWidth >= kSmoothFromDayWidth
                        ? std::min(kMostStepsPerDay, int(layout.DayWidth / kSmoothFromDayWidth * 4))
                        : 1;
  StrokeCurve(painter, pen, SmoothThrough(points, steps));
}

// Its line height must equal the one LayOutLongView reckons with, since the plot begins right
// below the space kept for these lines.
void PaintLegend(QPainter& painter, const LongViewLayout& layout, const LongViewScene& scene,
                 const LongViewTexts& texts, const LongViewPalette& palette) {
  const QFontMetricsF metrics(painter.font());
  const qreal lineHeight = metrics.height() + 2;
  qreal y = layout.Legend.top();
  for (const auto& line : LegendLines(scene, texts, metrics, layout.Legend.width())) {
    qreal x = layout.Legend.left();
    for (const LegendEntry& entry : line) {
      const bool second = entry.Curve == kCurveCount;
      const qreal middle = y + lineHeight / 2;
      // An index of kCurveCount asks for the text colour, as the second person's entry stands for
      // no single curve.
      painter.setPen(LongViewCurvePen(palette, second ? kCurveCount : entry.Curve, second));
      painter.drawLine(QPointF(x, middle), QPointF(x + kLegendSample, middle));
      x += kLegendSample + 4;
      painter.setPen(palette.Text);
      const qreal width = metrics.horizontalAdvance(entry.Text);
      // One unit wider than measured, as room for rounding.
      painter.drawText(QRectF(x, y, width + 1, lineHeight), Qt::AlignVCenter | Qt::AlignLeft,
                       entry.Text);
      x += width + kLegendGap;
    }
    y += lineHeight;
  }
}

// The first rule that applies wins: the viewed day, then a critical day, then a weekend. An
// invalid colour means that the column is left unpainted.
QColor ColumnColor(const LongViewScene& scene, const LongViewDay& day,
                   const LongViewPalette& palette) {
  if (day.Relative == 0) return palette.Band;
  // Works because the critical bits and the curve bits number the cycles alike. A day critical
  // only in hidden cycles is not shaded.
  if (scene.ShadeCritical && (day.First.Critical & scene.Curves)) {
    // Counts hidden primary cycles as well: with one shown and one hidden cycle critical, the
    // column takes the darker shade of a double day.
    const int critical = PrimaryCriticalCount(day.First.Critical);
    return critical >= 2 ? palette.Critical.darker(critical >= 3 ? 125 : 112) : palette.Critical;
  }
  return IsWeekend(day.Date) ? palette.Weekend : QColor();
}

// Runs of columns of one colour in one rectangle each, edges on whole pixels: many thin
// antialiased rectangles side by side would cost more and leave seams.
void PaintColumns(QPainter& painter, const LongViewLayout& layout, const LongViewScene& scene,
                  const std::vector<LongViewDay>& days, const LongViewPalette& palette) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  size_t first = 0;
  while (first < days.size()) {
    const QColor color = ColumnColor(scene, days[first], palette);
    size_t end = first + 1;
    // Two invalid colours compare equal, so plain columns form runs too and are skipped together.
    // For columns 3 to 5, first is 3 and end is 6, one past the run.
    while (end < days.size() && ColumnColor(scene, days[end], palette) == color)
      ++end;
    if (color.isValid()) {
      const QRectF run(DayColumn(layout, int(first)).topLeft(),
                       DayColumn(layout, int(end) - 1).bottomRight());
      painter.fillRect(run, color);
    }
    first = end;
  }
  painter.restore();
}

// Takes its heights from LevelY, which shares the amplitude with the curves, so a curve at its
// extreme meets the line for 100.
void PaintScale(QPainter& painter, const LongViewLayout& layout, const LongViewPalette& palette) {
  const QFontMetricsF metrics(painter.font());
  for (int percent : kPercentLines) {
    const qreal y = LevelY(layout, percent);
    QPen pen(palette.Grid, percent == 0 ? 1.5 : 1);
    // Leaves the zero line and the extremes solid and dots the two lines at 50 and -50.
    if (percent != 0 && std::abs(percent) != 100) pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.drawLine(QPointF(layout.Plot.left(), y), QPointF(layout.Plot.right(), y));
    painter.setPen(palette.Text);
    const QRectF label(layout.Area.left(), y - metrics.height() / 2,
                       layout.Plot.left() - layout.Area.left() - 4, metrics.height());
    painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, SignedNumber(percent));
  }
}

// The smallest step whose labels do not touch. If a label needs 18 and a day is 4 wide, steps 1
// and 2 give 4 and 8, and step 5 gives 20 and is taken. Zero means that not even 15 days are wide
// enough.
int DayLabelStep(const LongViewLayout& layout, const QFontMetricsF& metrics) {
  const qreal needed = metrics.horizontalAdvance(QStringLiteral("30")) + 4;
  for (int step : kDayLabelSteps)
    if (layout.DayWidth * step >= needed) return step;
  return 0;
}

void PaintDateAxis(QPainter& painter, const LongViewLayout& layout,
                   const std::vector<LongViewDay>& days, const LongViewTexts& texts,
                   const LongViewPalette& palette) {
  const QFontMetricsF metrics(painter.font());
  const qreal row = metrics.height();
  const qreal top = layout.Plot.bottom() + 2;
  const int step = DayLabelStep(layout, metrics);
  // Starts left of the area so that the first column's month is always written.
  qreal monthTextEnd = layout.Area.left() - 1;
  for (size_t k = 0; k < days.size(); ++k) {
    const std::optional<CalendarDate> date = DecodeDate(days[k].Date);
    if (!date) continue;
    const qreal x = DayX(layout, int(k));
    // The step is tested first, since a step of 0 would divide by zero. The upper limit keeps room
    // before the next month's 1: at step 10 it is 25, so 10 and 20 are written but 30 is not.
    if (step && (date->Day == 1 || (date->Day % step == 0 && date->Day <= 30 - step / 2))) {
      painter.setPen(palette.Text);
      painter.drawText(QRectF(x - 20, top, 40, row), Qt::AlignHCenter | Qt::AlignTop,
                       QString::number(date->Day));
    }
    const bool monthStarts = date->Day == 1;
    // The first column needs no month line, as the plot's edge is already there.
    if (monthStarts && k > 0) {
      QPen pen(palette.Grid, 1, Qt::DashLine);
      painter.setPen(pen);
      const qreal left = DayColumn(layout, int(k)).left();
      painter.drawLine(QPointF(left, layout.Plot.top()), QPointF(left, layout.Plot.bottom() + 4));
    }
    if (!monthStarts && k > 0) continue;
    QString name = texts.Locale.monthName(date->Month, QLocale::ShortFormat);
    // The year appears at the start of the span and at each January that gets a label, which is
    // enough to date the months between.
    if (date->Month == 1 || k == 0) name += u' ' + QString::number(date->Year);
    const qreal left = DayColumn(layout, int(k)).left() + 2;
    // Drops a month name that would run into the one before. With days 10 wide and a first name 50
    // wide on 30 March, the next free place is 58 from the plot's left edge, but April would start
    // at 22.
    if (left <= monthTextEnd) continue;
    painter.setPen(palette.Text);
    painter.drawText(QPointF(left, top + row + metrics.ascent()), name);
    monthTextEnd = left + metrics.horizontalAdvance(name) + 6;
  }
}

void PaintToday(QPainter& painter, const LongViewLayout& layout, const LongViewScene& scene,
                const std::vector<LongViewDay>& days, const LongViewTexts& texts,
                const LongViewPalette& palette) {
  for (size_t k = 0; k < days.size(); ++k) {
    // An exact comparison, so the scene's Today must be a whole day like the dates of the span;
    // otherwise no line is drawn.
    if (days[k].Date != scene.Today) continue;
    const qreal x = DayX(layout, int(k));
    painter.setPen(QPen(palette.Today, 1.5));
    painter.drawLine(QPointF(x, layout.Plot.top()), QPointF(x, layout.Plot.bottom()));
    const QFontMetricsF metrics(painter.font());
    const qreal width = metrics.horizontalAdvance(texts.Today);
    // Near the right edge the word moves left, across the line if need be, to stay inside the
    // plot.
    const qreal left = std::min(x + 3, layout.Plot.right() - width - 2);
    painter.drawText(QPointF(left, layout.Plot.top() + metrics.ascent() + 1), texts.Today);
  }
}

void PaintPerson(QPainter& painter, const LongViewLayout& layout, const LongViewScene& scene,
                 const std::vector<LongViewDay>& days, const LongViewPalette& palette,
                 bool second) {
  // With second set, each day must hold a second person's levels. LongViewDays fills them for all
  // days or for none, so testing the first day is enough.
  const PersonLevels& first = second ? *days.front().Second : days.front().First;
  for (int curve = 0; curve < kCurveCount; ++curve) {
    if (!(scene.Curves & CurveBit(curve))) continue;
    const std::vector<QPointF> points = CurvePoints(layout, curve, first.Offset, int(days.size()));
    painter.setBrush(Qt::NoBrush);
    DrawCurve(painter, layout, LongViewCurvePen(palette, curve, second), points);
    // The average has no critical bit, so there is nothing to mark on it.
    if (curve == kAverageCurve) continue;
    // Critical days ringed on the curve, in its colour: the first person's rings are open,
    // the second's are dots. Filled, not stroked, which costs a good deal less.
    painter.setPen(Qt::NoPen);
    for (size_t k = 0; k < days.size(); ++k) {
      const PersonLevels& day = second ? *days[k].Second : days[k].First;
      if (!(day.Critical & (1u << unsigned(curve)))) continue;
      painter.setBrush(palette.Curves[size_t(curve)]);
      // The points begin one day before the span, so day k stands at k + 1.
      painter.drawEllipse(points[k + 1], kMarkRadius, kMarkRadius);
      if (second) continue;
      painter.setBrush(palette.Background);
      // Covers the middle of the coloured disc with the background, which leaves a ring 1.5 wide.
      painter.drawEllipse(points[k + 1], kMarkRadius - 1.5, kMarkRadius - 1.5);
    }
  }
}

// A double or triple critical day of the first person: a diamond on the zero line, larger and
// filled for a triple.
void PaintMultipleCriticalDays(QPainter& painter, const LongViewLayout& layout,
                               const std::vector<LongViewDay>& days,
                               const LongViewPalette& palette) {
  painter.setPen(QPen(palette.Text, 1.5));
  for (size_t k = 0; k < days.size(); ++k) {
    // Counts all four primary cycles whether their curves are shown or not, so a diamond can stand
    // where no visible curve crosses zero.
    const int count = PrimaryCriticalCount(days[k].First.Critical);
    if (count < 2) continue;
    const qreal size = count >= 3 ? 7 : 5;
    const QPointF centre(DayX(layout, int(k)), layout.MidY);
    const QPointF diamond[] = {centre + QPointF(0, -size), centre + QPointF(size, 0),
                               centre + QPointF(0, size), centre + QPointF(-size, 0)};
    painter.setBrush(count >= 3 ? QBrush(palette.Text) : QBrush(palette.Background));
    painter.drawPolygon(diamond, 4);
  }
}

void PaintPointer(QPainter& painter, const LongViewLayout& layout, const LongViewScene& scene,
                  const std::vector<LongViewDay>& days, const LongViewPalette& palette) {
  if (!scene.Pointer) return;
  for (size_t k = 0; k < days.size(); ++k) {
    // The pointer is held as days from the viewed day, not as a column index, so it stays on its
    // date when the span shifts. Outside the span nothing is drawn.
    if (days[k].Relative != *scene.Pointer) continue;
    painter.fillRect(DayColumn(layout, int(k)), palette.Pointer);
    painter.setPen(QPen(palette.Text, 1, Qt::DotLine));
    const qreal x = DayX(layout, int(k));
    painter.drawLine(QPointF(x, layout.Plot.top()), QPointF(x, layout.Plot.bottom()));
  }
}

}  // namespace

// Shared by the legend and the curves, so that a sample looks like its curve. The second person
// keeps each cycle's colour and differs by a thinner, dashed line.
QPen LongViewCurvePen(const LongViewPalette& palette, int curve, bool second) {
  const QColor color = curve < kCurveCount ? palette.Curves[size_t(curve)] : palette.Text;
  QPen pen(color, second ? kSecondWidth : kCurveWidth);
  // Flat caps keep the gaps open; caps that reach beyond a dash's end would narrow them.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  const QList<qreal>& dashes =
      second ? kSecondDashes
             : (curve < kCurveCount ? palette.Dashes[size_t(curve)] : kSecondDashes);
  // An empty pattern stands for a solid line, which is what a new pen already draws.
  if (!dashes.isEmpty()) pen.setDashPattern(dashes);
  return pen;
}

// The names stand in the order of the curve indexes, by which the legend looks them up. The C
// locale gives English month names.
LongViewTexts EnglishLongViewTexts() {
  return {{"Physical", "Emotional", "Intellectual", "Intuitional", "Aesthetic", "Awareness",
           "Spiritual", "Average"},
          "Today",
          "Compatibility",
          QLocale::c()};
}

// Works from the outside in: the legend's lines decide where the plot begins, the font's height
// where it ends, and the plot's size then gives the day width and the amplitude.
LongViewLayout LayOutLongView(const QRectF& area, const LongViewScene& scene,
                              const LongViewTexts& texts, const QFont& font, qreal density) {
  const QFontMetricsF metrics(font);
  LongViewLayout layout;
  layout.Area = area;
  // LevelY and CurvePoints divide by the density, so zero or less is replaced by 1.
  layout.Density = density > 0 ? density : 1;
  const qreal left = area.left() + metrics.horizontalAdvance(SignedNumber(-100)) + 8;
  const qreal legendWidth = area.width() - 2 * kPad;
  const size_t legendLines = LegendLines(scene, texts, metrics, legendWidth).size();
  const qreal legendHeight = qreal(legendLines) * (metrics.height() + 2);
  layout.Legend = QRectF(area.left() + kPad, area.top() + kPad, legendWidth, legendHeight);
  const qreal top = layout.Legend.bottom() + kPad;
  // Keeps two text rows below the plot, for the day numbers and the month names of PaintDateAxis.
  const qreal bottom = area.bottom() - 2 * metrics.height() - kPad;
  // In an area too low for legend and axis, the plot shrinks to no height instead of turning
  // upside down.
  layout.Plot = QRectF(QPointF(left, top), QPointF(area.right() - kPad, std::max(top, bottom)));
  // Clamped just as in LongViewDays, so there is one column for each record.
  layout.DayWidth = layout.Plot.width() / ClampedDays(scene.Days);
  layout.MidY = layout.Plot.center().y();
  // As the main chart: a tenth of the height kept free above and below the extremes.
  const qreal amplitude = layout.Plot.height() / 2 - layout.Plot.height() / 10;
  // Whole device pixels, as the cycle values are integers on this scale. A plot 400 high gives 200
  // - 40 = 160, at density 2 an amplitude of 320.
  layout.AmplitudePixels =
      std::max(0, static_cast<int32_t>(std::floor(amplitude * layout.Density)));
  return layout;
}

// The inverse of DayColumn: with the plot's left edge at 40 and days 10 wide, x = 65 gives index
// 2. The right edge itself is outside.
std::optional<int> DayIndexAt(const LongViewLayout& layout, int days, qreal x) {
  if (layout.DayWidth <= 0 || x < layout.Plot.left() || x >= layout.Plot.right())
    return std::nullopt;
  const int index = int((x - layout.Plot.left()) / layout.DayWidth);
  // Rounding in the division could yield the day count for an x just inside the right edge; the
  // limit keeps the index valid.
  return std::min(index, days - 1);
}

// Gives days + 2 points, one day beyond each end, so that the curve runs through the plot's edges
// with the right slope. Whoever looks up a day must add 1 to its index.
std::vector<QPointF> CurvePoints(const LongViewLayout& layout, int curve, int64_t firstOffset,
                                 int days) {
  std::vector<QPointF> points;
  points.reserve(size_t(days) + 2);
  // Computing at the plot's own scale is finer than using the whole percents of the day records:
  // at an amplitude of 320, one percent spans more than three device pixels.
  const int32_t scale = layout.AmplitudePixels;
  for (int k = -1; k <= days; ++k) {
    const auto offset = static_cast<long double>(firstOffset + k);
    int32_t value = 0;
    if (curve == kAverageCurve) {
      std::array<int32_t, 4> c{};
      for (size_t i = 0; i < kCycles.size(); ++i)
        c[i] = CycleValue(kCycles[i], offset, scale);
      // Averages the four cycles' values on the pixel scale, hidden cycles included, so the
      // average curve does not change when others are switched off.
      value = CycleAverage(c[0], c[1], c[2], c[3]);
    } else {
      value = ViewCycleValue(kViewCycles[size_t(curve)], offset, scale);
    }
    points.emplace_back(DayX(layout, k), layout.MidY - value / layout.Density);
  }
  return points;
}

// The order is the stacking: shading and pointer lie under the grid, the curves above it, the
// diamonds on top of the curves. The outer save and restore give the caller back its pen, brush
// and hints.
void PaintLongView(QPainter& painter, const LongViewLayout& layout, const LongViewScene& scene,
                   const std::vector<LongViewDay>& days, const LongViewTexts& texts) {
  const LongViewPalette palette = PaletteOf(scene.Palette, scene.Dark);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(layout.Area, palette.Background);
  PaintLegend(painter, layout, scene, texts, palette);
  if (!days.empty()) {
    PaintColumns(painter, layout, scene, days, palette);
    PaintPointer(painter, layout, scene, days, palette);
    PaintScale(painter, layout, palette);
    PaintDateAxis(painter, layout, days, texts, palette);
    PaintToday(painter, layout, scene, days, texts, palette);
    painter.save();
    // The curves start and end one day outside the plot and are cut here. Only the curves and
    // their marks need it, as the axis and scale write outside the plot.
    painter.setClipRect(layout.Plot);
    // Painted before the first person, whose curves then stay on top where the two cross.
    if (days.front().Second) PaintPerson(painter, layout, scene, days, palette, true);
    PaintPerson(painter, layout, scene, days, palette, false);
    PaintMultipleCriticalDays(painter, layout, days, palette);
    painter.restore();
  }
  // The frame comes after the clip is lifted, so that its line is drawn at full width and covers
  // the ends of the shading.
  painter.setPen(QPen(palette.Grid, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(layout.Plot);
  painter.restore();
}

void PaintLongViewPage(QPainter& painter, const QRectF& page, const LongViewScene& scene,
                       const std::vector<LongViewDay>& days, const LongViewTexts& texts,
                       const QString& birthLabel) {
  const LongViewPalette palette = PaletteOf(scene.Palette, scene.Dark);
  // Fills the whole page, because PaintLongView colours only the chart's own area.
  painter.fillRect(page, palette.Background);
  QFont titleFont = painter.font();
  // Needs a font sized in pixels, as LongViewFont is: 12 becomes 18. Qt reports -1 as the pixel
  // size of a font sized in points.
  titleFont.setPixelSize(painter.font().pixelSize() * 3 / 2);
  titleFont.setBold(true);
  const QFontMetricsF titleMetrics(titleFont);
  const QFontMetricsF metrics(painter.font());
  const auto dateText = [&](TDateTime day) {
    const std::optional<CalendarDate> date = DecodeDate(day);
    return date ? texts.Locale.toString(QDate(date->Year, date->Month, date->Day),
                                        QLocale::LongFormat)
                : QString();
  };
  QString title = birthLabel + QStringLiteral(": ") + dateText(scene.BirthDate);
  if (!scene.Name.isEmpty()) title = scene.Name + QStringLiteral(" \u2014 ") + title;
  // The title's font must not outlast the title, since the date line and the chart's layout both
  // use the painter's font afterwards.
  painter.save();
  painter.setPen(palette.Text);
  painter.setFont(titleFont);
  painter.drawText(QPointF(page.left(), page.top() + titleMetrics.ascent()), title);
  painter.restore();
  painter.setPen(palette.Text);
  const qreal spanTop = page.top() + titleMetrics.height() + 4;
  if (!days.empty()) {
    painter.drawText(
        QPointF(page.left(), spanTop + metrics.ascent()),
        dateText(days.front().Date) + QStringLiteral(" \u2013 ") + dateText(days.back().Date));
  }
  const qreal chartTop = spanTop + metrics.height() + 8;
  // At most six tenths of the width, so a tall page does not stretch the curves: a chart 1000 wide
  // is no higher than 600, and less if the page ends sooner.
  const qreal height = std::min(page.bottom() - chartTop, page.width() * 0.6);
  const QRectF chart(page.left(), chartTop, page.width(), height);
  const LongViewLayout layout = LayOutLongView(chart, scene, texts, painter.font(), 1);
  PaintLongView(painter, layout, scene, days, texts);
}
