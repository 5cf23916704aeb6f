#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "chart/ChartGeometry.h"
#include "model/TDateTime.h"

namespace Ui {
class frmMain;
}

// The chart state: the viewed date, the geometry of the last draw, the curves' pen width and
// the pointer's last place over the chart. It lives as long as the main window.
struct ChartState : ChartGeometry {
  TDateTime ViewDate = 0;
  int16_t CurveWidth = 2;
  int32_t PointerX = 0;
  int32_t PointerY = 0;
};

// The main window: the date bar, the legend, the chart and the status bar.
class TfrmMain : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  const ChartState& State() const { return state_; }

  void DrawChart();

 private:
  void FormCreate();
  void DrawChartFrame();

  std::unique_ptr<Ui::frmMain> ui_;
  ChartState state_;
  TDateTime birthDate_ = 0;
};
