#pragma once

#include <cstdint>
#include <memory>

#include "chart/ChartGeometry.h"
#include "components/TForm.h"
#include "model/TDateTime.h"

namespace Ui {
class frmMain;
}
class TBalloonHint;
class TVersionInfoResource;
class TTrayIcon;
class TGoToWeb;
class TfrmAbout;

// The chart state: the viewed date, the geometry of the last draw, the curves' pen width and
// the pointer's last place over the chart. It lives as long as the main window.
struct ChartState : ChartGeometry {
  TDateTime ViewDate = 0;
  int16_t CurveWidth = 0;
  int32_t PointerX = 0;
  int32_t PointerY = 0;
};

// Where Restore puts a window of the given outer size: 5 pixels from the screen's right edge and
// 32 from its bottom, whatever the work area; a window larger than the screen goes past its
// left or top edge.
QPoint RestorePlace(const QRect& screen, const QSize& window);

// The main window: the date bar, the legend, the chart, the status bar and the menus.
class TfrmMain : public TForm {
  Q_OBJECT

 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  const ChartState& State() const { return state_; }

  void DrawChart();

  // The Size menu's commands.
  void mnyLittleClick();
  void mnyNormalClick();
  void mnyBigClick();

  // The chart's handlers, in chart pixels.
  void mapMouseMove(int X, int Y);
  void mapClick();
  void FormMouseMove();
  void DrawAll2();
  void btRefreshClick();
  void DateLookForDblClick();

  // The notification icon's menu and the "?" menu (fbioShell.cpp).
  void mniRestoreClick();
  void mniQuitClick();
  void Label10Click();
  void NewsClick();
  void mnyAboutClick();
  void SetAboutDialog(TfrmAbout* about) { frmAbout_ = about; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct WindowSize;
  void ApplySize(const WindowSize& size);
  void FormCreate();
  void FormActivate();
  void FormResize();
  void LoadSettings();
  void SaveSettings();
  void SetUpControls();
  void ConnectEvents();
  void SetUpShell();

  std::unique_ptr<Ui::frmMain> ui_;
  TBalloonHint* BalloonHint1 = nullptr;
  TVersionInfoResource* VIR = nullptr;
  TTrayIcon* TrayIcon1 = nullptr;
  TGoToWeb* GoToWeb1 = nullptr;
  TfrmAbout* frmAbout_ = nullptr;
  ChartState state_;
};
