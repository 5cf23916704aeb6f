#include "chart/ChartRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "chart/ChartScale.h"
#include "model/CycleMath.h"

namespace {

void Refresh(ChartTarget& target) {
  if (target.Refresh) target.Refresh();
}

// Each curve's value on each sample day.
struct DaySamples {
  int32_t Cycle[kCycles.size()][kSampleDays];  // in TCycle's order
  int32_t Average[kSampleDays];
};

void SampleDays(int64_t firstDay, int32_t scale, DaySamples& s) {
  for (TCycle cycle : kCycles) {
    for (int d = 0; d < kSampleDays; ++d)
      s.Cycle[static_cast<int>(cycle)][d] =
          CycleValue(cycle, static_cast<long double>(firstDay + d), scale);
  }
  const auto& [physical, emotional, intellectual, intuitional] = s.Cycle;
  for (int d = 0; d < kSampleDays; ++d)
    s.Average[d] = CycleAverage(physical[d], emotional[d], intellectual[d], intuitional[d]);
}

// Chart rows are y = MidY - value; 64-bit so that no geometry overflows on the way.
int ClampToInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The ends to give a straight line so that its pen covers the pixels from `from` up to `to`
// along it: a one-pixel pen leaves its end point undrawn, a wider one reaches past both ends.
struct LineEnds {
  int First, Last;
};
LineEnds CoveringLine(int penWidth, int from, int to) {
  if (penWidth <= 1) return {from, to};
  return {from + penWidth / 2, to - 1 - (penWidth - 1) / 2};
}

}  // namespace

int ScaledPenWidth(int width, double pixelRatio) {
  return std::max(1, static_cast<int>(std::lround(width * pixelRatio)));
}

ChartGeometry DrawChartFrame(ChartTarget& target) {
  TCanvas& canvas = target.Canvas;
  const ChartScale scale{target.PixelRatio};
  const int32_t w = target.Width, h = target.Height;
  const ChartGeometry geometry = ComputeChartGeometry(scale.ToChart(w), scale.ToChart(h));
  // Every position is the chart's own scaled to the screen; those near the right and bottom
  // edges are measured from them, so that the frame meets the edges at any ratio.
  auto at = [&scale](int64_t p) { return static_cast<int>(scale.ToScreen(p)); };

  canvas.Pen.Width = ScaledPenWidth(2, scale.Ratio);
  canvas.Pen.Style = TPenStyle::psInsideFrame;
  canvas.Pen.Color = clGray;
  // Filled with whatever brush the last draw left (aqua), then painted over by the white.
  canvas.Rectangle(0, 0, w, h);
  Refresh(target);

  const int thinPen = ScaledPenWidth(1, scale.Ratio);
  canvas.Pen.Width = thinPen;
  canvas.Brush.Color = clWhite;
  canvas.Rectangle(at(1), at(1), w - at(2), h - at(2));
  Refresh(target);

  canvas.Brush.Color = clAqua;
  canvas.Pen.Color = clAqua;
  const int64_t dayWidth = geometry.DayWidth;
  canvas.Rectangle(at(kViewedDayColumn * dayWidth), at(2), at((kViewedDayColumn + 1) * dayWidth),
                   h - at(1));
  Refresh(target);

  canvas.Pen.Color = clGray;
  const LineEnds rows = CoveringLine(thinPen, at(1), h - at(2));
  for (int i = 1; i < kDayColumns; ++i) {
    const int x = static_cast<int>(scale.PenCentre(int64_t{i} * dayWidth, 1, thinPen));
    canvas.MoveTo(x, rows.First);
    canvas.LineTo(x, rows.Last);
  }
  const LineEnds columns = CoveringLine(thinPen, at(1), w - at(1));
  const int zeroRow = static_cast<int>(scale.PenCentre(geometry.MidY, 1, thinPen));
  canvas.MoveTo(columns.First, zeroRow);
  canvas.LineTo(columns.Last, zeroRow);
  return geometry;
}

void DrawChart(ChartTarget& target, TDateTime viewDate, TDateTime birthDate, int16_t curveWidth) {
  const ChartGeometry g = DrawChartFrame(target);

  int32_t offset = 0;
  try {
    offset = DayOffset(viewDate, birthDate);
  } catch (const EDayOffsetError&) {
    if (target.ShowMessage) target.ShowMessage(kInvalidDateMessage);
    return;
  }

  TCanvas& canvas = target.Canvas;
  const ChartScale scale{target.PixelRatio};
  const int screenPen = ScaledPenWidth(curveWidth, scale.Ratio);
  canvas.Pen.Width = screenPen;
  // The curves follow the chart's own days and zero line, sampled at the screen's amplitude.
  const int chartPen = std::max<int>(curveWidth, 1);
  const int64_t zeroRow = scale.PenCentre(g.MidY, chartPen, screenPen);
  const auto amplitude = static_cast<int32_t>(scale.ToScreen(g.Amplitude));
  auto column = [&](int j) {
    return scale.PenCentre(g.ViewDayX + int64_t{j} * g.DayWidth, chartPen, screenPen);
  };
  auto segment = [&](TColor color, int64_t x0, int32_t v0, int64_t x1, int32_t v1) {
    canvas.Pen.Color = color;
    canvas.MoveTo(ClampToInt(x0), ClampToInt(zeroRow - v0));
    canvas.LineTo(ClampToInt(x1), ClampToInt(zeroRow - v1));
  };

  DaySamples samples;
  SampleDays(int64_t{offset} - 8, amplitude, samples);
  for (int d = 1; d < kSampleDays; ++d) {
    const int64_t x0 = column(d - 9);
    const int64_t x1 = column(d - 8);
    auto step = [&](TColor color, const int32_t* values) {
      segment(color, x0, values[d - 1], x1, values[d]);
    };
    for (TCycle cycle : kDrawingOrder)
      step(CycleTable(cycle).Color, samples.Cycle[static_cast<int>(cycle)]);
    step(kAverageInfo.Color, samples.Average);
  }
}
