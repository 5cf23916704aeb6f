/*
 * Paints the whole chart onto a caller's image in one pass, keeping no state between calls. Frame,
 * day band, grid and zero line go down first, then every curve is sampled for all its days before
 * any is stroked. Later painting covers earlier, so the order of the calls is part of the picture.
 */
#include "bench/QPainterChart.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <array>

#include "chart/ChartGeometry.h"
#include "chart/ChartRenderer.h"
#include "model/CycleMath.h"
#include "ui/ToQColor.h"

void DrawChartWithQPainter(QImage& image, TDateTime viewDate, TDateTime birthDate,
                           int16_t curveWidth, bool antialiased) {
  const int w = image.width(), h = image.height();
  const ChartGeometry g = ComputeChartGeometry(w, h);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, antialiased);

  // A pen of odd width covers whole pixels when it runs through their centres.
  const auto centred = [](int p, int penWidth) { return p + (penWidth % 2 ? 0.5 : 0.0); };

  painter.setPen(QPen(ToQColor(clGray), 2));
  painter.setBrush(ToQColor(clAqua));
  // The two-pixel pen straddles the rectangle's edge, so an inset of 1 puts its outer side flush
  // with the image.
  painter.drawRect(QRectF(1, 1, w - 2, h - 2));
  painter.setPen(QPen(ToQColor(clGray), 1));
  painter.setBrush(ToQColor(clWhite));
  painter.drawRect(QRectF(1.5, 1.5, w - 4, h - 4));
  // Filled before the grid, which would otherwise lose the line on the band's left edge.
  painter.fillRect(QRect(kViewedDayColumn * g.DayWidth, 2, g.DayWidth, h - 3), ToQColor(clAqua));
  for (int i = 1; i < kDayColumns; ++i) {
    const double x = centred(i * g.DayWidth, 1);
    painter.drawLine(QPointF(x, 1), QPointF(x, h - 2));
  }
  const double zero = centred(g.MidY, 1);
  painter.drawLine(QPointF(1, zero), QPointF(w - 1, zero));

  // Sample 8 is the viewed day; widening to 64 bits first keeps the subtraction from overflowing.
  const int64_t firstDay = int64_t{DayOffset(viewDate, birthDate)} - 8;
  std::array<std::array<int32_t, kSampleDays>, kCycles.size()> values;  // in TCycle's order
  for (TCycle cycle : kCycles) {
    for (int d = 0; d < kSampleDays; ++d)
      values[size_t(cycle)][d] =
          CycleValue(cycle, static_cast<long double>(firstDay + d), g.Amplitude);
  }
  // Binds by position, so it relies on TCycle's order and on there being exactly four cycles.
  const auto& [physical, emotional, intellectual, intuitional] = values;
  std::array<int32_t, kSampleDays> average;
  for (int d = 0; d < kSampleDays; ++d)
    average[d] = CycleAverage(physical[d], emotional[d], intellectual[d], intuitional[d]);

  // Segment by segment within each day step, as the chart draws them, so that the curves cross
  // over one another the same way.
  const int pen = curveWidth < 1 ? 1 : curveWidth;
  // Rows grow downwards, hence the minus. At 285 x 150 with pen 2, day 8 at value 60 lands on
  // (133, 15).
  auto point = [&](int d, int32_t value) {
    return QPointF(centred(g.ViewDayX + (d - 8) * g.DayWidth, pen), centred(g.MidY - value, pen));
  };
  for (int d = 1; d < kSampleDays; ++d) {
    auto step = [&](TColor color, const int32_t* samples) {
      painter.setPen(QPen(ToQColor(color), pen));
      painter.drawLine(point(d - 1, samples[d - 1]), point(d, samples[d]));
    };
    for (TCycle cycle : kDrawingOrder)
      step(CycleTable(cycle).Color, values[size_t(cycle)].data());
    // Last in each step, so the average lies over the cycles where they meet.
    step(kAverageInfo.Color, average.data());
  }
}
