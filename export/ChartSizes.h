#pragma once

#include <array>
#include <cstdint>

// The Size menu's three sizes of the main window, and what each makes of the chart.
enum class ChartSize { Little, Normal, Big };

struct ChartSizeInfo {
  int WindowWidth = 0;  // outer size, frame included
  int WindowHeight = 0;
  bool BarsShown = false;  // the date bar and the legend
  // Little's chart fills the client area the window leaves it; the others stand at ChartLeft,
  // ChartTop. The window tests check that the filled one comes out at ChartWidth x ChartHeight.
  bool ChartFillsClient = false;
  int ChartLeft = 0;
  int ChartTop = 0;
  int ChartWidth = 0;
  int ChartHeight = 0;
  int16_t CurveWidth = 0;  // the curves' pen
};

inline constexpr std::array<ChartSizeInfo, 3> kChartSizes{{
    {205, 160, false, true, 0, 0, 197, 97, 1},
    {373, 249, true, false, 76, 32, 285, 150, 2},
    {537, 339, true, false, 76, 32, 450, 240, 3},
}};

constexpr const ChartSizeInfo& SizeInfo(ChartSize size) {
  return kChartSizes[static_cast<size_t>(size)];
}
