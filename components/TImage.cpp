#include "components/TImage.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

TImage::TImage(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TRasterCanvas& TImage::Canvas() {
  if (canvas_.Width() != width() || canvas_.Height() != height()) {
    canvas_.SetSize(width(), height());
  }
  return canvas_;
}

void TImage::Refresh() {
  repaint();
}

QImage TImage::Picture() const {
  QImage picture(size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  const int width = std::min(canvas_.Width(), picture.width());
  for (int y = 0; y < std::min(canvas_.Height(), picture.height()); ++y) {
    std::copy_n(canvas_.Bits() + qsizetype(y) * canvas_.Width(), width,
                reinterpret_cast<uint32_t*>(picture.scanLine(y)));
  }
  return picture;
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Between a resize and the next draw the canvas may not cover the control; the rest is white.
  const QRect covered(0, 0, canvas_.Width(), canvas_.Height());
  for (const QRect& uncovered : QRegion(rect()).subtracted(covered)) {
    painter.fillRect(uncovered, Qt::white);
  }
  if (covered.isEmpty()) return;
  // Wraps the pixels without copying them; no smoothing, so a high-density screen shows each
  // chart pixel as a block of whole device pixels.
  const QImage image(reinterpret_cast<const uchar*>(canvas_.Bits()), canvas_.Width(),
                     canvas_.Height(), canvas_.Width() * 4, QImage::Format_RGB32);
  painter.drawImage(QPoint(0, 0), image);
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
