// DrawChart against its peer, the same chart painted with QPainter on a QImage, aliased and
// antialiased, at Normal and Big, all measured in the same run. Targets: a draw at least
// kTimesAsFast times as fast as each, the reason the chart has a canvas of its own; and, as a
// guard against a draw that slows with its peer, at most kMostFloors of the cheapest way to write
// every pixel of the chart once (the best of several fills). Load slows a draw and its peer alike
// but the memory-bound fills less, so the guard leaves room for a loaded machine and a quiet one.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "bench/BestOfRepetitions.h"
#include "bench/QPainterChart.h"
#include "chart/ChartRenderer.h"
#include "chart/TRasterCanvas.h"

namespace {

struct ChartSize {
  const char* name;
  int width, height;
  int16_t curveWidth;
};
constexpr ChartSize kSizes[] = {{"Normal", 285, 150, 2}, {"Big", 450, 240, 3}};

// By antialiasing off and on.
constexpr double kTimesAsFast[] = {4, 12};
constexpr double kMostFloors = 20;
constexpr int kSizeCount = static_cast<int>(std::size(kSizes));

using Pixels = std::vector<uint32_t>;

// Sixteen bytes per store, what the baseline instruction set offers without the library's help.
void VectorFill(Pixels& pixels, uint32_t colour) {
  using Quad = uint32_t __attribute__((vector_size(16)));
  const Quad quad = {colour, colour, colour, colour};
  size_t i = 0;
  for (; i + 4 <= pixels.size(); i += 4)
    std::memcpy(pixels.data() + i, &quad, sizeof quad);
  for (; i < pixels.size(); ++i)
    pixels[i] = colour;
}

struct FloorMethod {
  const char* name;
  void (*fill)(Pixels&, uint32_t);
};
const FloorMethod kFloorMethods[] = {
    {"memset", [](Pixels& p, uint32_t c) { std::memset(p.data(), int(c & 0xFF), p.size() * 4); }},
    {"std::fill_n", [](Pixels& p, uint32_t c) { std::fill_n(p.data(), p.size(), c); }},
    {"16-byte vector fill", VectorFill},
    // The C library picks the widest stores the processor has; only where wchar_t is a pixel.
    {"wmemset",
     [](Pixels& p, uint32_t c) {
       if constexpr (sizeof(wchar_t) == sizeof(uint32_t))
         std::wmemset(reinterpret_cast<wchar_t*>(p.data()), static_cast<wchar_t>(c), p.size());
       else
         VectorFill(p, c);
     }},
};
constexpr int kMethodCount = static_cast<int>(std::size(kFloorMethods));

void BM_Floor(benchmark::State& state) {
  const ChartSize& size = kSizes[state.range(0)];
  const FloorMethod& method = kFloorMethods[state.range(1)];
  Pixels pixels(size_t(size.width) * size.height);
  uint32_t colour = 0xFFFFFFFF;
  for (auto _ : state) {
    method.fill(pixels, colour);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
    colour ^= 1;
  }
  state.SetLabel(std::string(size.name) + " " + method.name);
}

void BM_DrawChart(benchmark::State& state) {
  const ChartSize& size = kSizes[state.range(0)];
  TRasterCanvas canvas(size.width, size.height);
  ChartTarget target{canvas, size.width, size.height, {}, {}};
  TDateTime view = 46000.5;
  for (auto _ : state) {
    DrawChart(target, view, 30000.25, size.curveWidth);
    benchmark::DoNotOptimize(canvas.Bits());
    benchmark::ClobberMemory();
    view += 1;
  }
  state.SetLabel(size.name);
}

void BM_QPainterChart(benchmark::State& state) {
  const ChartSize& size = kSizes[state.range(0)];
  const bool antialiased = state.range(1) != 0;
  QImage image(size.width, size.height, QImage::Format_RGB32);
  TDateTime view = 46000.5;
  for (auto _ : state) {
    DrawChartWithQPainter(image, view, 30000.25, size.curveWidth, antialiased);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
    view += 1;
  }
  state.SetLabel(std::string(size.name) + (antialiased ? " antialiased" : " aliased"));
}

BENCHMARK(BM_Floor)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kSizeCount - 1, 1),
                   benchmark::CreateDenseRange(0, kMethodCount - 1, 1)})
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_DrawChart)->DenseRange(0, kSizeCount - 1)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_QPainterChart)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kSizeCount - 1, 1), {0, 1}})
    ->ComputeStatistics("min", Fastest);

}  // namespace

int main(int argc, char** argv) {
  BestTimes reporter;
  RunInterleaved(argc, argv, reporter);
  bool met = true;
  for (int i = 0; i < kSizeCount; ++i) {
    const std::string size = std::to_string(i);
    double floor = 0;
    const char* winner = "";
    for (int m = 0; m < kMethodCount; ++m) {
      const double fill = reporter["BM_Floor/" + size + "/" + std::to_string(m)];
      if (fill > 0 && (floor == 0 || fill < floor)) {
        floor = fill;
        winner = kFloorMethods[m].name;
      }
    }
    const double draw = reporter["BM_DrawChart/" + size];
    if (draw <= 0) continue;
    std::printf("DrawChart %-6s %8.0f ns\n", kSizes[i].name, draw);
    for (int antialiased = 0; antialiased <= 1; ++antialiased) {
      const double painter =
          reporter["BM_QPainterChart/" + size + "/" + std::to_string(antialiased)];
      if (painter <= 0) continue;
      const double timesAsFast = painter / draw;
      met = met && timesAsFast >= kTimesAsFast[antialiased];
      std::printf("  %5.1f times as fast as QPainter %-11s %8.0f ns (target >= %g)\n", timesAsFast,
                  antialiased ? "antialiased" : "aliased", painter, kTimesAsFast[antialiased]);
    }
    if (floor <= 0) continue;
    const double floors = draw / floor;
    met = met && floors <= kMostFloors;
    std::printf("  %5.2f floors of %.0f ns, %s (guard <= %g)\n", floors, floor, winner,
                kMostFloors);
  }
  benchmark::Shutdown();
  return met ? 0 : 1;
}
