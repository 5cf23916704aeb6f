#include "chart/ChartRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "chart/TRasterCanvas.h"
#include "model/Cycle.h"

namespace {

constexpr uint32_t kGray = TRasterCanvas::ToPixel(clGray);
constexpr uint32_t kWhite = TRasterCanvas::ToPixel(clWhite);
constexpr uint32_t kAqua = TRasterCanvas::ToPixel(clAqua);

struct Segment {
  TColor color;
  int width;
  int x0, y0, x1, y1;
};

// The real raster canvas, keeping a log of the lines drawn on it.
class LoggingCanvas : public TRasterCanvas {
 public:
  using TRasterCanvas::TRasterCanvas;
  void MoveTo(int x, int y) override {
    x_ = x;
    y_ = y;
    TRasterCanvas::MoveTo(x, y);
  }
  void LineTo(int x, int y) override {
    lines.push_back({Pen.Color, Pen.Width, x_, y_, x, y});
    TRasterCanvas::MoveTo(x_, y_);
    TRasterCanvas::LineTo(x, y);
    x_ = x;
    y_ = y;
  }
  std::vector<Segment> lines;

 private:
  int x_ = 0, y_ = 0;
};

// A chart control: the canvas, its size, and what the renderer told the user.
struct Chart {
  Chart(int w, int h) : canvas(w, h), target{canvas, w, h, {}, {}} {
    target.Refresh = [this] { ++refreshes; };
    target.ShowMessage = [this](std::string_view m) { messages.emplace_back(m); };
  }
  void Draw(TDateTime view, TDateTime birth, int16_t curveWidth) {
    canvas.lines.clear();
    DrawChart(target, view, birth, curveWidth);
  }
  std::vector<Segment> Curves() const {
    std::vector<Segment> curves;
    for (const Segment& s : canvas.lines) {
      if (s.color != clGray) curves.push_back(s);
    }
    return curves;
  }

  LoggingCanvas canvas;
  ChartTarget target;
  int refreshes = 0;
  std::vector<std::string> messages;
};

// What the frame leaves on each pixel, from the chart's rules: a gray frame 2 pixels wide at the
// top and left and 3 at the right and bottom, white inside, the aqua band of the viewed day down
// to the last row but one, gray grid lines and the gray zero line on top.
uint32_t ExpectedFramePixel(int x, int y, int w, int h) {
  const int day = w / 15;
  const bool grid = x % std::max(day, 1) == 0 && x >= day && x <= 14 * day && y >= 1 && y <= h - 3;
  if (x <= 1 || y <= 1 || x >= w - 3 || y == h - 1) return kGray;
  if (y == h / 2 || grid) return kGray;
  if (x >= 7 * day && x < 8 * day && y <= h - 2) return kAqua;
  return y >= h - 3 ? kGray : kWhite;
}

class ChartFrame : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ChartFrame, PaintsFrameBandGridAndZeroLine) {
  const auto [w, h] = GetParam();
  Chart chart(w, h);
  DrawChartFrame(chart.target);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      ASSERT_EQ(chart.canvas.Pixel(x, y), ExpectedFramePixel(x, y, w, h)) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(NormalBigAndOddWidth, ChartFrame,
                         testing::Values(std::pair{285, 150}, std::pair{450, 240},
                                         std::pair{453, 240}));

TEST(ChartFrame, GeometryOfTheChartSizes) {
  struct Case {
    int w, h;
    ChartGeometry g;
  };
  for (const Case& c : {Case{285, 150, {19, 133, 75, 60}}, Case{450, 240, {30, 210, 120, 96}},
                        Case{453, 240, {30, 211, 120, 96}}, Case{14, 1, {0, 6, 0, 0}}}) {
    const ChartGeometry g = ComputeChartGeometry(c.w, c.h);
    EXPECT_EQ(g.DayWidth, c.g.DayWidth) << c.w;
    EXPECT_EQ(g.ViewDayX, c.g.ViewDayX) << c.w;
    EXPECT_EQ(g.MidY, c.g.MidY) << c.h;
    EXPECT_EQ(g.Amplitude, c.g.Amplitude) << c.h;
  }
}

TEST(ChartFrame, RefreshesAfterTheOuterFrameTheWhiteAndTheBand) {
  Chart chart(285, 150);
  std::vector<std::vector<uint32_t>> seen;  // inside, band, grid line at each refresh
  chart.target.Refresh = [&] {
    seen.push_back(
        {chart.canvas.Pixel(60, 30), chart.canvas.Pixel(140, 30), chart.canvas.Pixel(19, 30)});
  };
  DrawChartFrame(chart.target);
  DrawChartFrame(chart.target);
  // The first fill takes the surface's white brush; later ones the aqua the band left behind.
  const std::vector<std::vector<uint32_t>> expected{
      {kWhite, kWhite, kWhite}, {kWhite, kWhite, kWhite}, {kWhite, kAqua, kWhite},
      {kAqua, kAqua, kAqua},    {kWhite, kWhite, kWhite}, {kWhite, kAqua, kWhite}};
  EXPECT_EQ(seen, expected);
}

TEST(Chart, SamplesSeventeenDaysAtTheColumnEdgesInDrawingOrder) {
  struct Case {
    int w, h, firstX, step;
  };
  for (const Case& c :
       {Case{285, 150, -19, 19}, Case{450, 240, -30, 30}, Case{453, 240, -29, 30}}) {
    Chart chart(c.w, c.h);
    chart.Draw(36595, 30000, 2);
    const std::vector<Segment> curves = chart.Curves();
    ASSERT_EQ(curves.size(), 16u * 5u);
    const TColor order[] = {clRed, clGreen, clFuchsia, clBlue, clYellow};
    for (size_t k = 0; k < curves.size(); ++k) {
      const Segment& s = curves[k];
      const int step = static_cast<int>(k / 5);
      EXPECT_EQ(s.color, order[k % 5]);
      EXPECT_EQ(s.width, 2);
      EXPECT_EQ(s.x0, c.firstX + step * c.step) << c.w;
      EXPECT_EQ(s.x1, c.firstX + (step + 1) * c.step) << c.w;
      if (k >= 5) {
        EXPECT_EQ(s.y0, curves[k - 5].y1) << "each curve is one polyline";
      }
    }
  }
}

TEST(Chart, BirthOnTheViewedDayCrossesTheZeroLineAtTheBand) {
  Chart chart(450, 240);
  chart.Draw(36595, 36595, 1);
  auto pixel = [&](int x, int y) { return chart.canvas.Pixel(x, y); };
  // Every curve passes through (210, 120); the average is drawn last, on top.
  EXPECT_EQ(pixel(210, 120), TRasterCanvas::ToPixel(clYellow));
  // One day on: physical 25 above the zero line, emotional 21, intellectual 18,
  // intuitional 15, average 19.
  EXPECT_EQ(pixel(240, 95), TRasterCanvas::ToPixel(clRed));
  EXPECT_EQ(pixel(240, 99), TRasterCanvas::ToPixel(clBlue));
  EXPECT_EQ(pixel(240, 102), TRasterCanvas::ToPixel(clGreen));
  EXPECT_EQ(pixel(240, 105), TRasterCanvas::ToPixel(clFuchsia));
  EXPECT_EQ(pixel(240, 101), TRasterCanvas::ToPixel(clYellow));
}

TEST(Chart, WideCurvesAreThreePixelsWideAndTheFrameKeepsItsWidths) {
  Chart chart(450, 240);
  chart.Draw(36595, 36595, 3);
  const uint32_t red = TRasterCanvas::ToPixel(clRed);
  EXPECT_EQ(chart.canvas.Pixel(240, 94), red);
  EXPECT_EQ(chart.canvas.Pixel(240, 95), red);
  EXPECT_EQ(chart.canvas.Pixel(240, 96), red);
  EXPECT_NE(chart.canvas.Pixel(240, 93), red);
  EXPECT_NE(chart.canvas.Pixel(240, 97), red);
  for (const Segment& s : chart.canvas.lines) {
    if (s.color == clGray) {
      EXPECT_EQ(s.width, 1);
    }
  }
  // The frame still comes out 2 pixels wide at the left and 3 at the right.
  EXPECT_EQ(chart.canvas.Pixel(1, 30), kGray);
  EXPECT_EQ(chart.canvas.Pixel(2, 30), kWhite);
  EXPECT_EQ(chart.canvas.Pixel(446, 200), kWhite);
  EXPECT_EQ(chart.canvas.Pixel(447, 200), kGray);
}

TEST(Chart, ViewingBeforeBirthMirrorsTheChartAfterIt) {
  for (int days : {1, 9, 400}) {
    Chart after(450, 240), before(450, 240);
    after.Draw(36595 + days, 36595, 3);
    before.Draw(36595 - days, 36595, 3);
    const std::vector<Segment> a = after.Curves(), b = before.Curves();
    ASSERT_EQ(a.size(), b.size());
    // Segment k of one chart is segment 15 - k (same colour) of the other, turned around the
    // viewed day's sample on the zero line.
    for (size_t k = 0; k < a.size(); ++k) {
      const Segment& mirrored = b[(15 - k / 5) * 5 + k % 5];
      EXPECT_EQ(a[k].color, mirrored.color);
      EXPECT_EQ(a[k].x0 + mirrored.x1, 2 * 210);
      EXPECT_EQ(a[k].y0 + mirrored.y1, 2 * 120) << days << " " << k;
      EXPECT_EQ(a[k].y1 + mirrored.y0, 2 * 120) << days << " " << k;
    }
  }
}

TEST(Chart, DatesWithoutADayOffsetLeaveTheFrameAndTellTheUser) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Dates {
    double view, birth;
  };
  for (Dates d : {Dates{nan, 36000}, Dates{36000, nan}, Dates{inf, 0}, Dates{3e9, -3e9}}) {
    Chart chart(285, 150);
    chart.Draw(36595, 30000, 3);  // a full chart first, to be painted over
    chart.Draw(d.view, d.birth, 3);
    EXPECT_EQ(chart.messages, std::vector<std::string>{"You must enter a valid date dd/mm/yy !"});
    EXPECT_TRUE(chart.Curves().empty());
    EXPECT_EQ(chart.canvas.Pen.Width, 1) << "the curve width is never set";
    EXPECT_EQ(chart.refreshes, 6);
    for (int y = 0; y < 150; ++y) {
      for (int x = 0; x < 285; ++x) {
        ASSERT_EQ(chart.canvas.Pixel(x, y), ExpectedFramePixel(x, y, 285, 150)) << x << "," << y;
      }
    }
  }
}

TEST(Chart, TinyChartsAndFarOffsetsDrawWithoutHarm) {
  struct Case {
    int w, h;
  };
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{14, 1}, Case{14, 2}, Case{15, 1}, Case{1, 300}}) {
    for (int16_t width : {int16_t{1}, int16_t{3}, int16_t{0}, int16_t{-7}, int16_t{SHRT_MAX}}) {
      for (double view : {36595.0, 2147483647.0, -2147483648.0}) {
        Chart chart(c.w, c.h);
        chart.Draw(view, 0, width);
        EXPECT_TRUE(chart.messages.empty());
      }
    }
  }
}

}  // namespace

namespace {

TEST(ScaledPenWidth, RoundsTheScaledWidthAndNeverGoesBelowOne) {
  struct Case {
    int width;
    double ratio;
    int expected;
  };
  for (const Case& c : {Case{1, 1, 1}, Case{3, 1, 3}, Case{1, 1.25, 1}, Case{1, 1.5, 2},
                        Case{2, 1.25, 3}, Case{3, 1.5, 5}, Case{3, 2, 6}, Case{1, 0.5, 1}}) {
    EXPECT_EQ(ScaledPenWidth(c.width, c.ratio), c.expected) << c.width << " x " << c.ratio;
  }
}

class HighDensityChart : public testing::TestWithParam<double> {};

// The Big chart drawn for a screen with `ratio` pixels to each of the chart's: the geometry still
// the chart's own, every pen scaled, the frame on every edge, and no colour but the chart's own.
TEST_P(HighDensityChart, WidensEveryPenAndUsesOnlyTheChartsColours) {
  const double ratio = GetParam();
  const int w = int(std::lround(450 * ratio)), h = int(std::lround(240 * ratio));
  Chart chart(w, h);
  chart.target.PixelRatio = ratio;
  const ChartGeometry own = ComputeChartGeometry(450, 240);
  const ChartGeometry drawn = DrawChartFrame(chart.target);
  EXPECT_EQ(drawn.DayWidth, own.DayWidth);
  EXPECT_EQ(drawn.Amplitude, own.Amplitude);
  chart.Draw(36595, 35000, 3);
  // The frame, or a curve over it, on every edge: no seam of white or of the band's aqua.
  auto framed = [&](int x, int y) {
    const uint32_t p = chart.canvas.Pixel(x, y);
    return p != kWhite && p != kAqua;
  };
  for (int x = 0; x < w; ++x) {
    ASSERT_TRUE(framed(x, 0) && framed(x, h - 1)) << x;
  }
  for (int y = 0; y < h; ++y) {
    ASSERT_TRUE(framed(0, y) && framed(w - 1, y)) << y;
  }
  ASSERT_FALSE(chart.canvas.lines.empty());
  for (const Segment& s : chart.canvas.lines) {
    EXPECT_EQ(s.width, ScaledPenWidth(s.color == clGray ? 1 : 3, ratio));
  }
  std::vector<uint32_t> colours{kGray, kWhite, kAqua, TRasterCanvas::ToPixel(kAverageInfo.Color)};
  for (TCycle cycle :
       {TCycle::cyPhysical, TCycle::cyEmotional, TCycle::cyIntellectual, TCycle::cyIntuitional}) {
    colours.push_back(TRasterCanvas::ToPixel(CycleTable(cycle).Color));
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      ASSERT_NE(std::find(colours.begin(), colours.end(), chart.canvas.Pixel(x, y)), colours.end())
          << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, HighDensityChart, testing::Values(1.25, 1.5, 2.0));

bool IsCurvePixel(uint32_t pixel) {
  return pixel != kGray && pixel != kWhite && pixel != kAqua;
}

class IntegerRatioChart : public testing::TestWithParam<int> {};

// At an integer ratio each of the chart's pixels becomes a ratio × ratio block of the screen's:
// frame, band, grid and zero line land exactly on the blocks of the ordinary picture, and only
// the curves, drawn finer, may differ. The odd size is one where the screen's own size would
// give other day columns and another zero line.
TEST_P(IntegerRatioChart, EveryBlockWithoutACurveIsTheOrdinaryPixel) {
  const int ratio = GetParam();
  struct Case {
    int w, h;
    int16_t curveWidth;
  };
  for (const Case& c : {Case{285, 150, 2}, Case{450, 240, 3}, Case{464, 151, 1}}) {
    Chart ordinary(c.w, c.h), dense(c.w * ratio, c.h * ratio);
    dense.target.PixelRatio = ratio;
    ordinary.Draw(36595, 35000, c.curveWidth);
    dense.Draw(36595, 35000, c.curveWidth);
    int compared = 0, differing = 0;
    std::string firstDifference;
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        std::vector<uint32_t> block;
        for (int by = 0; by < ratio; ++by)
          for (int bx = 0; bx < ratio; ++bx)
            block.push_back(dense.canvas.Pixel(x * ratio + bx, y * ratio + by));
        // A curve on either picture: its edge, drawn finer, may run elsewhere in the block.
        const uint32_t expected = ordinary.canvas.Pixel(x, y);
        if (IsCurvePixel(expected) || std::any_of(block.begin(), block.end(), IsCurvePixel))
          continue;
        ++compared;
        if (std::all_of(block.begin(), block.end(), [&](uint32_t p) { return p == expected; }))
          continue;
        if (differing++ == 0) firstDifference = std::to_string(x) + "," + std::to_string(y);
      }
    }
    EXPECT_EQ(differing, 0) << c.w << " x " << c.h << ", first block at " << firstDifference;
    EXPECT_GT(compared, c.w * c.h * 9 / 10) << "most blocks hold no curve";
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, IntegerRatioChart, testing::Values(2, 3));

}  // namespace
