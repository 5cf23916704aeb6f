#pragma once

#include <QWidget>

#include "components/WheelNotches.h"

// A round knob set with the mouse: while the left button is held, its whole-number position
// follows the pointer's angle around the knob's centre over a 290-degree arc, Min at the lower
// left, Max at the lower right. With the focus, Up and Down and the wheel step it by 1.
class TRotaryKnob : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int min READ Min WRITE SetMin)
  Q_PROPERTY(int max READ Max WRITE SetMax)
  Q_PROPERTY(int position READ Position WRITE SetPosition)

 public:
  static constexpr double kArcDegrees = 290;

  explicit TRotaryKnob(QWidget* parent = nullptr);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetMin(int min);
  void SetMax(int max);
  // Kept within Min..Max; runs OnChange when the position changes.
  void SetPosition(int position);

  // The position the pointer at a point, in the knob's own pixels, turns the knob to; the
  // present position for the centre itself, which has no angle.
  int PositionAt(const QPointF& point) const;

 signals:
  void OnChange();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Degrees clockwise from straight up at which a position's pointer mark stands.
  double AngleOf(int position) const;

  int min_ = 0;
  int max_ = 30;
  int position_ = 15;
  bool turning_ = false;
  WheelNotches wheel_;
};
