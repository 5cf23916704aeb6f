#include "components/TMarsCaption.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <iterator>

#include "components/Fonts.h"

namespace {

constexpr int kTextLeft = 3;
constexpr int kButtonWidth = 12;
constexpr int kButtonHeight = 10;
constexpr int kButtonRightMargin = 2;
constexpr int kDragDistance = 4;  // pixels the pointer moves before a press becomes a drag

const QColor kButtonFace(192, 192, 192);
const QColor kButtonHighlight(255, 255, 255);
const QColor kButtonShadow(128, 128, 128);
const QColor kButtonDarkShadow(0, 0, 0);

// The close button's cross, two pixels thick, as a tool window draws it.
// clang-format off
constexpr const char* kCross[] = {
    "##..##",
    ".####.",
    "..##..",
    ".####.",
    "##..##",
};
// clang-format on
constexpr QPoint kCrossOffset(3, 2);

int Interpolate(int begin, int end, int step, int steps) {
  return begin + (end - begin) * step / steps;
}

// One pixel of 3D edge: the top and left lines in one colour, the bottom and right in another.
void DrawEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
  painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
  painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
  painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

void DrawCloseButton(QPainter& painter, const QRect& r, bool pressed) {
  painter.fillRect(r, kButtonFace);
  const QRect inner = r.adjusted(1, 1, -1, -1);
  if (pressed) {
    DrawEdge(painter, r, kButtonDarkShadow, kButtonHighlight);
    DrawEdge(painter, inner, kButtonShadow, kButtonFace);
  } else {
    DrawEdge(painter, r, kButtonFace, kButtonDarkShadow);
    DrawEdge(painter, inner, kButtonHighlight, kButtonShadow);
  }
  const QPoint origin = r.topLeft() + kCrossOffset + (pressed ? QPoint(1, 1) : QPoint(0, 0));
  for (int y = 0; y < static_cast<int>(std::size(kCross)); ++y) {
    for (int x = 0; kCross[y][x] != '\0'; ++x) {
      if (kCross[y][x] == '#') painter.fillRect(origin.x() + x, origin.y() + y, 1, 1, Qt::black);
    }
  }
}

}  // namespace

TMarsCaption::TMarsCaption(QWidget* parent) : QWidget(parent) {
  setFixedHeight(kHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor TMarsCaption::BandColor(int band, bool active) const {
  const QColor& begin = active ? ActiveBeginColor : InactiveBeginColor;
  const QColor& end = active ? ActiveEndColor : InactiveEndColor;
  const int steps = NumColors - 1;
  if (steps <= 0) return begin;
  const int step = std::clamp(band, 0, steps);
  return QColor(Interpolate(begin.red(), end.red(), step, steps),
                Interpolate(begin.green(), end.green(), step, steps),
                Interpolate(begin.blue(), end.blue(), step, steps));
}

QRect TMarsCaption::CloseButtonRect() const {
  return QRect(width() - kButtonRightMargin - kButtonWidth, (height() - kButtonHeight) / 2,
               kButtonWidth, kButtonHeight);
}

void TMarsCaption::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool active = window()->isActiveWindow();
  const int bands = std::max(NumColors, 1);
  for (int band = 0; band < bands; ++band) {
    const int left = band * width() / bands;
    const int right = (band + 1) * width() / bands;
    painter.fillRect(left, 0, right - left, height(), BandColor(band, active));
  }

  const QRect button = CloseButtonRect();
  const QRect textRect(kTextLeft, 0, button.left() - 2 * kTextLeft, height());
  painter.setFont(MsSansSerif8());
  painter.setPen(active ? ActiveTextColor : InactiveTextColor);
  const QString title =
      painter.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, textRect.width());
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);

  DrawCloseButton(painter, button, closePressed_);
}

void TMarsCaption::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (CloseButtonRect().contains(event->position().toPoint())) {
    closePressed_ = true;
    update(CloseButtonRect());
    return;
  }
  // A tap sends press and release at once; a system move started by it would follow the pointer
  // until the next click.
  dragFrom_ = event->position().toPoint();
}

void TMarsCaption::mouseMoveEvent(QMouseEvent* event) {
  if (!dragFrom_ || !(event->buttons() & Qt::LeftButton)) return;
  if ((event->position().toPoint() - *dragFrom_).manhattanLength() < kDragDistance) return;
  dragFrom_.reset();
  StartMove();
}

void TMarsCaption::StartMove() {
  if (QWindow* handle = window()->windowHandle()) handle->startSystemMove();
}

// The window closes only when the button is released over the close button it went down on.
void TMarsCaption::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom_.reset();
  if (event->button() != Qt::LeftButton || !closePressed_) return;
  closePressed_ = false;
  update(CloseButtonRect());
  // Last: closing may delete the window and this caption with it.
  if (CloseButtonRect().contains(event->position().toPoint())) window()->close();
}

bool TMarsCaption::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ &&
      (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowTitleChange)) {
    update();
  }
  return QWidget::eventFilter(watched, event);
}

void TMarsCaption::showEvent(QShowEvent* event) {
  WatchWindow();
  QWidget::showEvent(event);
}

// The caption may have been moved to another window since it was last shown.
void TMarsCaption::WatchWindow() {
  QWidget* top = window();
  if (top == watchedWindow_) return;
  if (watchedWindow_) watchedWindow_->removeEventFilter(this);
  watchedWindow_ = top;
  top->installEventFilter(this);
}
