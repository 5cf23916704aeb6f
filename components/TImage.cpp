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

void TImage::Describe(const QString& text) {
  if (text == accessibleDescription()) return;
  // Told by the widget itself, which sends the change event.
  setAccessibleDescription(text);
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

void TImage::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  emit OnFocusChange(true);
}

void TImage::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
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
