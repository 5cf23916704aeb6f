// The main window from the keyboard: the Tab chain (F10 is the menu bar's, see MenuBarKeys), and a
// keyboard pointer on the chart that reads a day column as the mouse pointer reads a point.
#include <QKeyEvent>

#include "ui/fbio.h"
#include "ui_fbio.h"

void TfrmMain::SetUpKeyboard() {
  setTabOrder(ui_->DateLookFor, ui_->TheDate);
  setTabOrder(ui_->TheDate, ui_->btRefresh);
  setTabOrder(ui_->btRefresh, ui_->map);
  connect(ui_->map, &TImage::OnKeyDown, this, &TfrmMain::mapKeyDown);
  connect(ui_->map, &TImage::OnFocusChange, this, &TfrmMain::mapFocusChange);
}

void TfrmMain::mapFocusChange(bool focused) {
  if (focused) {
    keyColumn_ = kViewedDayColumn;
    ShowKeyPointer();
  } else {
    keyColumn_.reset();
  }
  UpdateChartDays();
}

void TfrmMain::mapKeyDown(int key) {
  if (!keyColumn_) keyColumn_ = kViewedDayColumn;
  int& column = *keyColumn_;
  switch (key) {
    case Qt::Key_Left:
      if (column > 0) {
        --column;
      } else {
        StepViewDate(-1, false);
      }
      break;
    case Qt::Key_Right:
      if (column < kDayColumns - 1) {
        ++column;
      } else {
        StepViewDate(1, false);
      }
      break;
    case Qt::Key_PageUp:
      StepViewDate(-1, true);
      break;
    case Qt::Key_PageDown:
      StepViewDate(1, true);
      break;
    default:
      return;
  }
  ShowKeyPointer();
  UpdateChartDays();
}

// The keyboard pointer stands in the middle of its column, on the zero line.
void TfrmMain::ShowKeyPointer() {
  if (!keyColumn_) return;
  const int left = *keyColumn_ * state_.DayWidth;
  ShowReadout(left + state_.DayWidth / 2, state_.MidY);
  ui_->map->SetFocusMark(QRect(left, 0, state_.DayWidth, ui_->map->height()));
}
