#include "chart/ChartRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/CycleMath.h"

namespace {

void Refresh(ChartTarget& target) {
  if (target.Refresh) target.Refresh();
}

// The five values of one day, as the curves are drawn: physical, intellectual, intuitional,
// emotional, then their average on top of all.
struct DaySample {
  int32_t Physical, Intellectual, Intuitional, Emotional, Average;
};

DaySample SampleDay(int64_t offset, int32_t scale) {
  DaySample s;
  s.Physical = DayCycleValue(TCycle::cyPhysical, offset, scale);
  s.Intellectual = DayCycleValue(TCycle::cyIntellectual, offset, scale);
  s.Intuitional = DayCycleValue(TCycle::cyIntuitional, offset, scale);
  s.Emotional = DayCycleValue(TCycle::cyEmotional, offset, scale);
  s.Average = CycleAverage(s.Physical, s.Intellectual, s.Emotional, s.Intuitional);
  return s;
}

constexpr TColor ColorOf(TCycle cycle) {
  return CycleTable(cycle).Color;
}

// Chart rows are y = MidY - value; 64-bit so that no geometry overflows on the way.
int ClampToInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

int ScaledPenWidth(int width, double pixelRatio) {
  return std::max(1, static_cast<int>(std::lround(width * pixelRatio)));
}

void DrawChartFrame(ChartTarget& target, ChartGeometry& geometry) {
  TCanvas& canvas = target.Canvas;
  const int32_t w = target.Width, h = target.Height;
  geometry = ComputeChartGeometry(w, h);

  canvas.Pen.Width = ScaledPenWidth(2, target.PixelRatio);
  canvas.Pen.Style = TPenStyle::psInsideFrame;
  canvas.Pen.Color = clGray;
  // Filled with whatever brush the last draw left (aqua), then painted over by the white.
  canvas.Rectangle(0, 0, w, h);
  Refresh(target);

  canvas.Pen.Width = ScaledPenWidth(1, target.PixelRatio);
  canvas.Brush.Color = clWhite;
  canvas.Rectangle(1, 1, w - 2, h - 2);
  Refresh(target);

  canvas.Brush.Color = clAqua;
  canvas.Pen.Color = clAqua;
  const int32_t dayWidth = geometry.DayWidth;
  canvas.Rectangle(kViewedDayColumn * dayWidth, 2, (kViewedDayColumn + 1) * dayWidth, h - 1);
  Refresh(target);

  canvas.Pen.Color = clGray;
  for (int i = 1; i < kDayColumns; ++i) {
    canvas.MoveTo(i * dayWidth, 1);
    canvas.LineTo(i * dayWidth, h - 2);
  }
  canvas.MoveTo(1, h / 2);
  canvas.LineTo(w - 1, h / 2);
}

void DrawChart(ChartTarget& target, ChartGeometry& geometry, TDateTime viewDate,
               TDateTime birthDate, int16_t curveWidth) {
  DrawChartFrame(target, geometry);

  int32_t offset = 0;
  try {
    offset = DayOffset(viewDate, birthDate);
  } catch (const EDayOffsetError&) {
    if (target.ShowMessage) target.ShowMessage(kInvalidDateMessage);
    return;
  }

  TCanvas& canvas = target.Canvas;
  canvas.Pen.Width = ScaledPenWidth(curveWidth, target.PixelRatio);
  const ChartGeometry& g = geometry;
  auto segment = [&](TColor color, int64_t x0, int32_t v0, int64_t x1, int32_t v1) {
    canvas.Pen.Color = color;
    canvas.MoveTo(ClampToInt(x0), ClampToInt(int64_t{g.MidY} - v0));
    canvas.LineTo(ClampToInt(x1), ClampToInt(int64_t{g.MidY} - v1));
  };

  DaySample previous = SampleDay(int64_t{offset} - 8, g.Amplitude);
  for (int j = -7; j <= 8; ++j) {
    const DaySample next = SampleDay(int64_t{offset} + j, g.Amplitude);
    const int64_t x0 = g.ViewDayX + int64_t{j - 1} * g.DayWidth;
    const int64_t x1 = g.ViewDayX + int64_t{j} * g.DayWidth;
    segment(ColorOf(TCycle::cyPhysical), x0, previous.Physical, x1, next.Physical);
    segment(ColorOf(TCycle::cyIntellectual), x0, previous.Intellectual, x1, next.Intellectual);
    segment(ColorOf(TCycle::cyIntuitional), x0, previous.Intuitional, x1, next.Intuitional);
    segment(ColorOf(TCycle::cyEmotional), x0, previous.Emotional, x1, next.Emotional);
    segment(kAverageInfo.Color, x0, previous.Average, x1, next.Average);
    previous = next;
  }
}
