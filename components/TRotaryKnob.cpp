/*
 * Turns pointer, key and wheel input into a whole-number position and paints it as a mark on a
 * round knob. Each input handler ends in SetPosition, which clamps, repaints, informs
 * accessibility clients and emits OnChange. AngleOf and PositionAt are opposite mappings, so the
 * mark lands on the step nearest the pointer's angle.
 */
#include "components/TRotaryKnob.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "components/FocusMark.h"

namespace {

constexpr double kHalfArc = TRotaryKnob::kArcDegrees / 2;

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

double Degrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

}  // namespace

TRotaryKnob::TRotaryKnob(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void TRotaryKnob::SetMin(int min) {
  min_ = min;
  // A minimum above the maximum pulls the maximum up with it, so std::clamp in SetPosition gets an
  // ordered range.
  max_ = std::max(max_, min_);
  // A position outside the new range moves to its edge and emits OnChange. One that stays still
  // needs the repaint below, because its angle has changed.
  SetPosition(position_);
  update();
}

void TRotaryKnob::SetMax(int max) {
  max_ = max;
  min_ = std::min(min_, max_);
  SetPosition(position_);
  update();
}

void TRotaryKnob::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  // Dragging within one step stops here, without a repaint or a signal.
  if (position == position_) return;
  position_ = position;
  update();
  QAccessibleValueChangeEvent told(this, position_);
  QAccessible::updateAccessibility(&told);
  emit OnChange();
}

double TRotaryKnob::AngleOf(int position) const {
  // An empty range would divide by zero; the mark rests at the lower left instead.
  if (max_ == min_) return -kHalfArc;
  // With the range 0 to 30, position 15 gives -145 + 290 * 15 / 30 = 0, straight up.
  return -kHalfArc + kArcDegrees * (position - min_) / (max_ - min_);
}

int TRotaryKnob::PositionAt(const QPointF& point) const {
  const double dx = point.x() - width() / 2.0;
  const double dy = point.y() - height() / 2.0;
  if (dx == 0 && dy == 0) return position_;
  // Clockwise from straight up; the gap at the bottom belongs to the nearer end.
  const double angle = std::clamp(Degrees(std::atan2(dx, -dy)), -kHalfArc, kHalfArc);
  // With the range 0 to 30, a pointer due right is at 90 degrees: 235 / 290 * 30 = 24.3, so
  // position 24.
  return min_ + static_cast<int>(std::lround((angle + kHalfArc) / kArcDegrees * (max_ - min_)));
}

void TRotaryKnob::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette& p = palette();
  const double diameter = std::min(width(), height()) - 2;
  if (diameter <= 0) return;
  const QPointF centre(width() / 2.0, height() / 2.0);
  const double radius = diameter / 2;

  painter.setPen(QPen(p.color(QPalette::Shadow), 1));
  painter.setBrush(p.color(QPalette::Button));
  painter.drawEllipse(centre, radius, radius);

  const double angle = Radians(AngleOf(position_));
  // Widget y grows downward, hence the minus: angle 0 gives (0, -1), pointing up.
  const QPointF direction(std::sin(angle), -std::cos(angle));
  painter.setPen(QPen(p.color(QPalette::ButtonText), 2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(centre + direction * radius * 0.3, centre + direction * radius * 0.8);

  if (hasFocus()) DrawFocusMark(painter, rect(), FocusInk(p.color(QPalette::Window)));
}

void TRotaryKnob::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  turning_ = true;
  SetPosition(PositionAt(event->position()));
}

void TRotaryKnob::mouseMoveEvent(QMouseEvent* event) {
  if (turning_) SetPosition(PositionAt(event->position()));
}

void TRotaryKnob::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) turning_ = false;
}

void TRotaryKnob::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      SetPosition(position_ + 1);
      break;
    case Qt::Key_Down:
      SetPosition(position_ - 1);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void TRotaryKnob::wheelEvent(QWheelEvent* event) {
  // Ignoring the event lets the parent handle it, so scrolling past an unfocused knob leaves its
  // value alone.
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  SetPosition(position_ + wheel_.Add(event->angleDelta().y()));
}
