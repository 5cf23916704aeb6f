// DrawChart against the cheapest thing that touches every pixel of the chart once: one plain
// fill. Target: a whole draw costs at most 3 fills.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

BENCHMARK(BM_Fill)->Arg(0)->Arg(1)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_DrawChart)->Arg(0)->Arg(1)->ComputeStatistics("min", Fastest);

// Keeps each benchmark's best time per iteration over its repetitions, so that the ratios
// printed at the end are not at the mercy of what else the machine is doing.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
        times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
      }
    }
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  // Repetitions interleaved at random, so that the fill and the draw see the same machine.
  std::vector<char*> args(argv, argv + argc);
  char repetitions[] = "--benchmark_repetitions=15";
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char minTime[] = "--benchmark_min_time=0.05";
  args.insert(args.begin() + 1, {repetitions, interleave, minTime});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bool met = true;
  for (int i = 0; i < 2; ++i) {
    const std::string arg = "/" + std::to_string(i);
    const double fill = reporter.times["BM_Fill" + arg];
    const double draw = reporter.times["BM_DrawChart" + arg];
    if (fill <= 0) continue;
    const double ratio = draw / fill;
    met = met && ratio <= 3.0;
    std::printf("DrawChart %-6s %8.0f ns = %.2f fills of %.0f ns (target <= 3)\n", kSizes[i].name,
                draw, ratio, fill);
  }
  benchmark::Shutdown();
  return met ? 0 : 1;
}
