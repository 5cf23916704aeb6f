#pragma once

#include <QImage>
#include <QWidget>

#include "chart/TRasterCanvas.h"

// The chart control: shows a raster canvas as it is, reports clicks and pointer moves in its
// own pixels, and carries a hint and a cursor like any control. Tab gives it the focus (a click
// does not); it then reports the arrow and page keys and draws a focus mark where it is told.
class TImage : public QWidget {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent = nullptr);

  // The canvas, sized to cover the control as it is now in the screen's own pixels: on a
  // high-density screen PixelRatio() of them to each of the control's.
  TRasterCanvas& Canvas();
  double PixelRatio() const;
  // Repaints the control at once with the canvas as it stands.
  void Refresh();
  // A copy of what the control shows: the canvas, white where it does not reach, in the
  // screen's pixels (its device pixel ratio says how many make one of the control's).
  QImage Picture() const;

  // Tells a screen reader what the chart shows, as the control's description: one event when
  // the words change, none when they stay, so that each change is spoken once.
  void Describe(const QString& text);

  // Where the focus mark goes, in the control's pixels; drawn only while it has the focus.
  void SetFocusMark(const QRect& mark);

 signals:
  void OnClick();
  void OnMouseMove(int x, int y);
  void OnKeyDown(int key);  // Left, Right, PageUp or PageDown
  void OnFocusChange(bool focused);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QSize CoveredSize() const;  // in the control's pixels

  TRasterCanvas canvas_;
  double canvasRatio_ = 1;  // the pixel ratio the canvas was sized for
  bool leftPressed_ = false;
  QRect focusMark_;
};
