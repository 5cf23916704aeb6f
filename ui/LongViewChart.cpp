/*
 * Shows a span of days as a chart that the mouse, the wheel and the keyboard move. A change of
 * span or position edits scene_, then Changed rebuilds days_ from it and asks for a repaint;
 * SetPointer leaves the span alone and only repaints. The layout is worked out anew for each paint
 * and each mouse move, so both go by the widget's current size. PointerChanged passes on
 * byKeyboard_, which is true only while keyPressEvent runs.
 */
#include "ui/LongViewChart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWheelEvent>
#include <algorithm>
#include <array>

#include "export/LongViewFiles.h"

namespace {

// The spans + and - step through, in days.
constexpr std::array<int, 13> kZoomSteps{7, 14, 21, 28, 35, 42, 60, 90, 120, 180, 240, 300, 366};
constexpr int kWheelNotch = 120;

}  // namespace

TLongViewChart::TLongViewChart(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt reports moves only while a button is held, and the day pointer would not
  // follow the mouse.
  setMouseTracking(true);
  // Painted whole every time: nothing behind it needs drawing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(240, 160);
}

// Emits no signal, unlike the changes made through the chart.
void TLongViewChart::SetScene(const LongViewScene& scene) {
  scene_ = scene;
  scene_.Days = ClampedDays(scene_.Days);
  Changed();
}

void TLongViewChart::SetTexts(const LongViewTexts& texts) {
  texts_ = texts;
  update();
}

void TLongViewChart::Changed() {
  // A scene that yields no days leaves the list empty, and PointedDay then finds nothing.
  days_ = LongViewDays(scene_).value_or(std::vector<LongViewDay>{});
  update();
}

// The result points into days_, so it is valid only until the next Changed.
const LongViewDay* TLongViewChart::PointedDay() const {
  if (!scene_.Pointer) return nullptr;
  for (const LongViewDay& day : days_)
    if (day.Relative == *scene_.Pointer) return &day;
  return nullptr;
}

LongViewLayout TLongViewChart::Layout() const {
  return LayOutLongView(QRectF(rect()), scene_, texts_, LongViewFont(), devicePixelRatioF());
}

void TLongViewChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(LongViewFont());
  PaintLongView(painter, Layout(), scene_, days_, texts_);
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    // Half a pixel inwards, so that the one-pixel line lies within the widget and not across its
    // edge.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }
}

void TLongViewChart::SetPointer(std::optional<int> pointer) {
  if (pointer == scene_.Pointer) return;
  scene_.Pointer = pointer;
  update();
  emit PointerChanged(byKeyboard_);
}

// The span follows a pointer the keyboard moves past either end.
void TLongViewChart::KeepPointerInSpan() {
  if (!scene_.Pointer) return;
  // Both ends are inclusive and count days on the pointer's own scale. Shift moves by just the
  // overshoot: in a span from -10 to 17, a pointer at 19 adds 2, which makes it the last day
  // shown.
  const int start = scene_.Shift - DaysBefore(scene_.Days);
  const int end = start + scene_.Days - 1;
  if (*scene_.Pointer < start) scene_.Shift += *scene_.Pointer - start;
  if (*scene_.Pointer > end) scene_.Shift += *scene_.Pointer - end;
}

void TLongViewChart::SetDays(int days) {
  // Clamped before the comparison, so a request beyond a limit already reached changes nothing and
  // emits nothing.
  days = ClampedDays(days);
  if (days == scene_.Days) return;
  scene_.Days = days;
  // Has to come before Changed, which builds the days from the final Shift.
  KeepPointerInSpan();
  Changed();
  emit SpanChanged(days);
  emit PointerChanged(byKeyboard_);
}

void TLongViewChart::Zoom(int direction) {
  const int days = scene_.Days;
  if (direction > 0) {
    // Searched from the largest step down, for the nearest one below the span. The span need not
    // be a step itself: from 100 days this gives 90, and the other branch gives 120.
    const auto fewer = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                    [days](int step) { return step < days; });
    SetDays(fewer == kZoomSteps.rend() ? kZoomSteps.front() : *fewer);
  } else {
    const auto more = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                   [days](int step) { return step > days; });
    SetDays(more == kZoomSteps.end() ? kZoomSteps.back() : *more);
  }
}

void TLongViewChart::MovePointer(int days) {
  // With no pointer yet, the step starts from the day at Shift: if that is 5, Right points at 6.
  scene_.Pointer = scene_.Pointer.value_or(scene_.Shift) + days;
  KeepPointerInSpan();
  Changed();
  emit PointerChanged(byKeyboard_);
}

void TLongViewChart::Scroll(int days) {
  if (days == 0) return;
  scene_.Shift += days;
  Changed();
  emit PointerChanged(byKeyboard_);
}

void TLongViewChart::GoToViewedDay() {
  scene_.Shift = 0;
  scene_.Pointer = 0;
  Changed();
  emit PointerChanged(byKeyboard_);
}

void TLongViewChart::mouseMoveEvent(QMouseEvent* event) {
  const LongViewLayout layout = Layout();
  const qreal x = event->position().x();
  // Dragging left moves on in time. At 10 pixels a day, a drag of 25 to the left scrolls 2 days
  // and moves dragFrom_ by 20, so 5 pixels still count. The test of DayWidth keeps the division
  // from zero.
  if (dragFrom_ && layout.DayWidth > 0) {
    // Whole days only: the rest of the way waits for the next move.
    const int days = int((*dragFrom_ - x) / layout.DayWidth);
    if (days != 0) {
      *dragFrom_ -= days * layout.DayWidth;
      Scroll(days);
    }
  }
  // Looked up after any scroll, so the pointer lands on the day now under the mouse.
  const std::optional<int> index = DayIndexAt(layout, int(days_.size()), x);
  if (index && size_t(*index) < days_.size()) SetPointer(days_[size_t(*index)].Relative);
}

void TLongViewChart::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() == Qt::LeftButton) dragFrom_ = event->position().x();
}

void TLongViewChart::mouseReleaseEvent(QMouseEvent*) {
  dragFrom_.reset();
}

void TLongViewChart::leaveEvent(QEvent*) {
  dragFrom_.reset();
}

void TLongViewChart::wheelEvent(QWheelEvent* event) {
  wheelAngle_ += event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
  // Fine wheels send parts of a notch, which add up across events: three turns of 50 make one
  // notch and leave 30. The division rounds towards zero, so both directions behave alike.
  const int notches = wheelAngle_ / kWheelNotch;
  wheelAngle_ -= notches * kWheelNotch;
  // Accepted even when no notch is complete, so that a parent does not act on the same turn.
  event->accept();
  if (notches == 0) return;
  if (event->modifiers() & Qt::ControlModifier) {
    // One step for each event, however many notches it brings.
    Zoom(notches > 0 ? 1 : -1);
  } else {
    // A notch up goes back in time, as a page scrolls up; a tenth of the span at a time.
    Scroll(-notches * std::max(1, scene_.Days / 10));
  }
}

void TLongViewChart::keyPressEvent(QKeyEvent* event) {
  // Restored on every way out of the switch. The signals are emitted inside it, while the flag is
  // still set.
  const QScopedValueRollback<bool> keyboard(byKeyboard_, true);
  switch (event->key()) {
    case Qt::Key_Left:
      return MovePointer(-1);
    case Qt::Key_Right:
      return MovePointer(1);
    case Qt::Key_PageUp:
      return MovePointer(-scene_.Days);
    case Qt::Key_PageDown:
      return MovePointer(scene_.Days);
    case Qt::Key_Home:
      return GoToViewedDay();
    case Qt::Key_Plus:
    // On many keyboards plus is Shift with this key, so it zooms without Shift too.
    case Qt::Key_Equal:
      return Zoom(1);
    case Qt::Key_Minus:
      return Zoom(-1);
    default:
      QWidget::keyPressEvent(event);
  }
}
