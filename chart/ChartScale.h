#pragma once

#include <cmath>
#include <cstdint>

// Places the chart's own pixels on a screen with `Ratio` of its pixels to each of them. At an
// integer ratio every chart pixel becomes a whole Ratio × Ratio block, so the picture is the
// ordinary one looked at block by block; at ratio 1 every position stays as it is.
struct ChartScale {
  double Ratio = 1;

  // Where the chart's pixel p begins on the screen; the ordinary screen takes no rounding.
  int64_t ToScreen(int64_t p) const { return Ratio == 1 ? p : std::llround(double(p) * Ratio); }

  // The chart's own length of a screen's length drawn for it (its width or height).
  int32_t ToChart(int32_t screen) const { return int32_t(std::lround(screen / Ratio)); }

  // The screen coordinate on which a pen `screenPen` wide covers what a pen `chartPen` wide
  // covers on the chart's pixel p. Wide pens are centred on their line, so an even width would
  // otherwise straddle two blocks.
  int64_t PenCentre(int64_t p, int chartPen, int screenPen) const {
    return ToScreen(p - chartPen / 2) + screenPen / 2;
  }
};
