#pragma once

#include <QImage>
#include <QWidget>

#include "chart/TRasterCanvas.h"

// The chart control: shows a raster canvas as it is, reports clicks and pointer moves in its
// own pixels, and carries a hint and a cursor like any control.
class TImage : public QWidget {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent = nullptr);

  // The canvas, sized to cover the control as it is now.
  TRasterCanvas& Canvas();
  // Repaints the control at once with the canvas as it stands.
  void Refresh();
  // A copy of what the control shows: the canvas, white where it does not reach.
  QImage Picture() const;

 signals:
  void OnClick();
  void OnMouseMove(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TRasterCanvas canvas_;
  bool leftPressed_ = false;
};
