#include "components/TImage.h"

#include <QAccessible>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "components/FocusMark.h"
#include "export/CanvasImage.h"

TImage::TImage(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::TabFocus);
}

TRasterCanvas& TImage::Canvas() {
  canvasRatio_ = PixelRatio();
  const int width = int(std::lround(this->width() * canvasRatio_));
  const int height = int(std::lround(this->height() * canvasRatio_));
  if (canvas_.Width() != width || canvas_.Height() != height) canvas_.SetSize(width, height);
  return canvas_;
}

double TImage::PixelRatio() const {
  return devicePixelRatioF();
}

void TImage::Refresh() {
  repaint();
}

QSize TImage::CoveredSize() const {
  return {int(std::ceil(canvas_.Width() / canvasRatio_)),
          int(std::ceil(canvas_.Height() / canvasRatio_))};
}

QImage TImage::Picture() const {
  const QSize shown(int(std::lround(width() * canvasRatio_)),
                    int(std::lround(height() * canvasRatio_)));
  QImage picture(shown, QImage::Format_RGB32);
  picture.fill(Qt::white);
  const int width = std::min(canvas_.Width(), picture.width());
  for (int y = 0; y < std::min(canvas_.Height(), picture.height()); ++y) {
    std::copy_n(canvas_.Bits() + qsizetype(y) * canvas_.Width(), width,
                reinterpret_cast<uint32_t*>(picture.scanLine(y)));
  }
  picture.setDevicePixelRatio(canvasRatio_);
  return picture;
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Between a resize and the next draw the canvas may not cover the control; the rest is white.
  const QRect covered(QPoint(0, 0), CoveredSize());
  for (const QRect& uncovered : QRegion(rect()).subtracted(covered)) {
    painter.fillRect(uncovered, Qt::white);
  }
  if (covered.isEmpty()) return;
  // Wraps the pixels without copying them. They are the screen's own, so Qt must not scale
  // them again: the image carries the ratio they were drawn for.
  QImage image = CanvasImage(canvas_);
  image.setDevicePixelRatio(canvasRatio_);
  painter.drawImage(QPoint(0, 0), image);
  if (hasFocus() && !focusMark_.isEmpty())
    DrawFocusMark(painter, focusMark_, Qt::black);  // on a white chart
}

void TImage::SetReadParts(QList<ReadPart> parts, std::optional<int> keyed) {
  readParts_ = std::move(parts);
  keyedPart_ = keyed && *keyed >= 0 && *keyed < readParts_.size() ? keyed : std::nullopt;
  if (!focusArriving_ && keyedPart_ && toldKey_ != readParts_[*keyedPart_].Key) TellKeyedPart();
}

void TImage::TellKeyedPart() {
  focusArriving_ = false;
  if (!hasFocus() || !keyedPart_ || !QAccessible::isActive()) return;
  toldKey_ = readParts_[*keyedPart_].Key;
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(this);
  QAccessibleInterface* part = chart ? chart->child(*keyedPart_) : nullptr;
  if (!part) return;
  QAccessibleEvent focus(part, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

void TImage::SetFocusMark(const QRect& mark) {
  if (mark == focusMark_) return;
  focusMark_ = mark;
  update();
}

void TImage::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      emit OnKeyDown(event->key());
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

// The control itself is told as the focus after this returns: its part follows, so that a
// screen reader goes on from the chart to the day the keyboard stands on. A menu that opens and
// closes takes the keys but not the place: the part stays, told again only when the keyboard
// comes back from the menu bar, whose return a screen reader hears.
void TImage::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (event->reason() == Qt::PopupFocusReason) return;
  focusArriving_ = true;
  toldKey_.reset();
  if (event->reason() != Qt::MenuBarFocusReason) emit OnFocusChange(true);
  QMetaObject::invokeMethod(this, &TImage::TellKeyedPart, Qt::QueuedConnection);
}

void TImage::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason) return;
  toldKey_.reset();
  emit OnFocusChange(false);
}

void TImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

// A click is a left press and release on the control; the second press of a double click
// starts none.
void TImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool clicked = leftPressed_ && rect().contains(event->position().toPoint());
  leftPressed_ = false;
  if (clicked) emit OnClick();
}

void TImage::mouseDoubleClickEvent(QMouseEvent*) {
  leftPressed_ = false;
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit OnMouseMove(p.x(), p.y());
}
