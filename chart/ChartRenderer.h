#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "chart/ChartGeometry.h"
#include "chart/TCanvas.h"
#include "model/Cycle.h"
#include "model/TDateTime.h"

inline constexpr std::string_view kInvalidDateMessage = "You must enter a valid date dd/mm/yy !";

// Within each day step the curves are drawn in this order, their average last, on top of all.
inline constexpr std::array<TCycle, 4> kDrawingOrder{TCycle::cyPhysical, TCycle::cyIntellectual,
                                                     TCycle::cyIntuitional, TCycle::cyEmotional};

// The days from eight before the viewed one to eight after it: the curves' samples.
inline constexpr int kSampleDays = 17;

// The chart control as the renderer sees it: its current size, the canvas of the image it
// shows, a way to repaint it at once and a way to tell the user something went wrong. On a
// high-density screen the size is in the screen's pixels and PixelRatio says how many of them
// make one of the chart's own: positions and pens scale by it.
struct ChartTarget {
  TCanvas& Canvas;
  int32_t Width = 0;
  int32_t Height = 0;
  std::function<void()> Refresh;
  std::function<void(std::string_view)> ShowMessage;
  double PixelRatio = 1;
};

// A pen of the chart's pixels in the screen's pixels: scaled and rounded, never thinner than 1.
int ScaledPenWidth(int width, double pixelRatio);

// Paints background, frame, viewed-day band, day grid and zero line, and returns the geometry they
// follow, in the chart's own pixels whatever the screen.
ChartGeometry DrawChartFrame(ChartTarget& target);

// Paints the whole chart: the frame, then the four cycles and their average over sixteen day
// steps around the viewed date. When the two dates give no day offset it shows the invalid-date
// message and leaves the frame without curves.
void DrawChart(ChartTarget& target, TDateTime viewDate, TDateTime birthDate, int16_t curveWidth);
