/*
 * Compares the window's chart, pixel for pixel, with one drawn straight onto a canvas of the
 * expected size. The first test takes the on-screen canvas at the screen's ratio and checks that
 * the hit zones stay in logical pixels; the second takes the picture for printing, which must be
 * at ratio 1. Both run for the three chart sizes.
 */
#include <cmath>

#include "MainWindowFixture.h"
#include "chart/ChartRenderer.h"

namespace {

// The ordinary run checks ratio 1; tests/CMakeLists.txt runs these again with QT_SCALE_FACTOR
// at 1.5 and 2, where the chart must be drawn at the screen's own pixels.
class HighDensity : public MainWindowTest, public testing::WithParamInterface<const char*> {
 protected:
  void ApplySize(const std::string& size) {
    if (size == "Little") window->mnyLittleClick();
    if (size == "Normal") window->mnyNormalClick();
    if (size == "Big") window->mnyBigClick();
  }

  static std::vector<uint32_t> Pixels(const TRasterCanvas& canvas) {
    return {canvas.Bits(), canvas.Bits() + qsizetype(canvas.Width()) * canvas.Height()};
  }

  // The chart drawn directly for w × h pixels of a screen with that ratio.
  std::vector<uint32_t> DrawnDirectly(int w, int h, double ratio) const {
    TRasterCanvas canvas(w, h);
    ChartTarget target{canvas, w, h, {}, {}, ratio};
    // Date, birth date and curve width come from the window, so a difference in the pixels can
    // come only from the drawing, the size or the ratio.
    DrawChart(target, window->State().ViewDate, BirthDate()->Date(), window->State().CurveWidth);
    return Pixels(canvas);
  }
};

TEST_P(HighDensity, TheChartIsDrawnForTheScreensPixelsAndReadInItsOwn) {
  window->show();
  ApplySize(GetParam());
  const double ratio = Map()->PixelRatio();
  const int W = Map()->width(), H = Map()->height();
  const TRasterCanvas& canvas = Map()->Canvas();
  // A fractional ratio needs rounding: a width of 301 at 1.5 is 451.5, which lround makes 452.
  ASSERT_EQ(canvas.Width(), std::lround(W * ratio));
  ASSERT_EQ(canvas.Height(), std::lround(H * ratio));
  EXPECT_EQ(Pixels(canvas), DrawnDirectly(canvas.Width(), canvas.Height(), ratio));

  const ChartGeometry logical = ComputeChartGeometry(W, H);
  EXPECT_EQ(window->State().DayWidth, logical.DayWidth) << "hit zones in the chart's pixels";
  EXPECT_EQ(window->State().Amplitude, logical.Amplitude);
  EXPECT_EQ(window->State().MidY, logical.MidY);
}

TEST_P(HighDensity, PrintingTakesTheChartInItsOwnPixels) {
  window->show();
  ApplySize(GetParam());
  const int W = Map()->width(), H = Map()->height();
  const QImage picture = window->ChartPicture();
  ASSERT_EQ(picture.size(), QSize(W, H));
  // Ratio 1 even when the screen has another.
  const std::vector<uint32_t> expected = DrawnDirectly(W, H, 1);
  for (int y = 0; y < H; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(picture.constScanLine(y));
    ASSERT_TRUE(std::equal(row, row + W, expected.begin() + qsizetype(y) * W)) << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HighDensity, testing::Values("Little", "Normal", "Big"));

}  // namespace
