// The long view's whole draw at its largest: 366 days, the seven cycles, the average and a
// second person, at 1600 x 900 pixels on a screen of density 2, against the floor of QPainter
// stroking the same polylines alone, antialiased, with the same pens, on an image of the same
// size. Targets: a whole draw costs at most 1.5 floors, and a scroll by one day, which draws the
// next span whole, no more than that. The floor strokes each polyline's segments with drawLines:
// drawPolyline on the same points, which fills one outline of the whole curve, is some thirty
// times slower here and would make a floor anything passes.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "bench/BestOfRepetitions.h"
#include "export/LongViewFiles.h"
#include "export/LongViewPalette.h"

namespace {

constexpr QSize kSize{1600, 900};
constexpr qreal kDensity = 2;
constexpr double kTargetFloors = 1.5;

LongViewScene Scene() {
  LongViewScene scene;
  scene.ViewDate = 46372.5;
  scene.BirthDate = 27378.25;
  scene.Today = 46372;
  scene.Days = kMostLongViewDays;
  scene.Curves = kAllCurves;
  scene.Second = SecondPerson{"Jean", 30000};
  scene.ShadeCritical = true;
  return scene;
}

QImage Image() {
  QImage image(kSize * kDensity, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(kDensity);
  return image;
}

// What the window's paint does: the days, the layout and every part of the picture.
void DrawWhole(QImage& image, const LongViewScene& scene) {
  QPainter painter(&image);
  painter.setFont(LongViewFont());
  const LongViewTexts texts = EnglishLongViewTexts();
  const LongViewLayout layout =
      LayOutLongView(QRectF(QPointF(0, 0), QSizeF(kSize)), scene, texts, painter.font(), kDensity);
  PaintLongView(painter, layout, scene, LongViewDays(scene).value_or(std::vector<LongViewDay>{}),
                texts);
}

void BM_Floor(benchmark::State& state) {
  const LongViewScene scene = Scene();
  QImage image = Image();
  QPainter measure(&image);
  measure.setFont(LongViewFont());
  const LongViewLayout layout = LayOutLongView(QRectF(QPointF(0, 0), QSizeF(kSize)), scene,
                                               EnglishLongViewTexts(), measure.font(), kDensity);
  measure.end();
  const std::vector<LongViewDay> days = *LongViewDays(scene);
  const LongViewPalette palette = PaletteOf(scene.Palette, scene.Dark);
  struct Stroke {
    QPen pen;
    std::vector<QLineF> segments;
  };
  std::vector<Stroke> strokes;
  for (bool second : {true, false}) {
    const int64_t first = second ? days.front().Second->Offset : days.front().First.Offset;
    for (int curve = 0; curve < kCurveCount; ++curve) {
      const std::vector<QPointF> points = CurvePoints(layout, curve, first, int(days.size()));
      std::vector<QLineF> segments;
      for (size_t i = 0; i + 1 < points.size(); ++i)
        segments.emplace_back(points[i], points[i + 1]);
      strokes.push_back({LongViewCurvePen(palette, curve, second), segments});
    }
  }
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Stroke& stroke : strokes) {
      painter.setPen(stroke.pen);
      painter.drawLines(stroke.segments.data(), int(stroke.segments.size()));
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
}

void BM_WholeDraw(benchmark::State& state) {
  const LongViewScene scene = Scene();
  QImage image = Image();
  for (auto _ : state) {
    DrawWhole(image, scene);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
}

void BM_ScrollByADay(benchmark::State& state) {
  LongViewScene scene = Scene();
  QImage image = Image();
  for (auto _ : state) {
    ++scene.Shift;
    DrawWhole(image, scene);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_Floor)->ComputeStatistics("min", Fastest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeDraw)->ComputeStatistics("min", Fastest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollByADay)->ComputeStatistics("min", Fastest)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Fonts without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  BestTimes reporter;
  RunInterleaved(argc, argv, reporter);
  const double floor = reporter["BM_Floor/"];
  const double whole = reporter["BM_WholeDraw/"];
  const double scroll = reporter["BM_ScrollByADay/"];
  benchmark::Shutdown();
  if (floor <= 0 || whole <= 0 || scroll <= 0) return 1;
  const bool met = whole <= kTargetFloors * floor && scroll <= kTargetFloors * floor;
  std::printf(
      "Long view, 366 days, 16 curves, 1600 x 900 at 2x: whole draw %.2f ms = %.2f floors, "
      "scroll by a day %.2f ms = %.2f floors, of %.2f ms (target <= %g)\n",
      whole, whole / floor, scroll, scroll / floor, floor, kTargetFloors);
  return met ? 0 : 1;
}
