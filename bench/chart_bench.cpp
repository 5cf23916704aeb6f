// DrawChart against the cheapest thing that touches every pixel of the chart once: one plain
// fill. Target: a whole draw costs at most 3 fills.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BestOfRepetitions.h"
#include "chart/ChartRenderer.h"
#include "chart/TRasterCanvas.h"

namespace {

struct ChartSize {
  const char* name;
  int width, height;
  int16_t curveWidth;
};
constexpr ChartSize kSizes[] = {{"Normal", 285, 150, 2}, {"Big", 450, 240, 3}};

void BM_Fill(benchmark::State& state) {
  const ChartSize& size = kSizes[state.range(0)];
  std::vector<uint32_t> pixels(size_t(size.width) * size.height);
  uint32_t colour = 0xFFFFFFFF;
  for (auto _ : state) {
    std::fill(pixels.begin(), pixels.end(), colour);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
    colour ^= 1;
  }
  state.SetLabel(size.name);
}

void BM_DrawChart(benchmark::State& state) {
  const ChartSize& size = kSizes[state.range(0)];
  TRasterCanvas canvas(size.width, size.height);
  ChartTarget target{canvas, size.width, size.height, {}, {}};
  ChartGeometry geometry;
  TDateTime view = 46000.5;
  for (auto _ : state) {
    DrawChart(target, geometry, view, 30000.25, size.curveWidth);
    benchmark::DoNotOptimize(canvas.Bits());
    benchmark::ClobberMemory();
    view += 1;
  }
  state.SetLabel(size.name);
}

BENCHMARK(BM_Fill)->Arg(0)->Arg(1)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_DrawChart)->Arg(0)->Arg(1)->ComputeStatistics("min", Fastest);

}  // namespace

int main(int argc, char** argv) {
  BestTimes reporter;
  RunInterleaved(argc, argv, reporter);
  bool met = true;
  for (int i = 0; i < 2; ++i) {
    const std::string arg = "/" + std::to_string(i);
    const double fill = reporter["BM_Fill" + arg];
    const double draw = reporter["BM_DrawChart" + arg];
    if (fill <= 0) continue;
    const double ratio = draw / fill;
    met = met && ratio <= 3.0;
    std::printf("DrawChart %-6s %8.0f ns = %.2f fills of %.0f ns (target <= 3)\n", kSizes[i].name,
                draw, ratio, fill);
  }
  benchmark::Shutdown();
  return met ? 0 : 1;
}
