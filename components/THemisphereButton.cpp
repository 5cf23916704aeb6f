#include "components/THemisphereButton.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QRadialGradient>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "components/FocusMark.h"
#include "components/Scale2x.h"

namespace {

// Light falls from the upper left: the face is brightest there and darkest at the lower right.
QRadialGradient FaceGradient(const QColor& face) {
  QRadialGradient gradient(QPointF(0.35, 0.35), 0.75);
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setColorAt(0.0, face.lighter(175));
  gradient.setColorAt(0.5, face);
  gradient.setColorAt(1.0, face.darker(175));
  return gradient;
}

// A lowered bevel is in shadow at the upper left and catches the light at the lower right.
QLinearGradient LoweredBevelGradient(const QColor& face) {
  QLinearGradient gradient(QPointF(0, 0), QPointF(1, 1));
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setColorAt(0.0, face.darker(200));
  gradient.setColorAt(0.4, face.darker(200));
  gradient.setColorAt(0.6, face.lighter(175));
  gradient.setColorAt(1.0, face.lighter(175));
  return gradient;
}

// Qt's raster engine hands a fill of 96 spans or more to helper threads and waits for them,
// which costs far more than a fill this small: at start-up, the threads' start. A row holds at
// most one span per pixel, so bands of a few rows stay on this thread. The clip only drops
// spans: at the forms' sizes the pixels are those of one fill (the helpers' share of a very
// wide, flat ellipse can start a gradient one step apart).
void FillEllipseInBands(QPainter& painter, const QRectF& ellipse, int width) {
  constexpr int kSpansPerFill = 95;
  const int rowsPerBand = std::max(1, kSpansPerFill / std::max(width, 1));
  const int bottom = int(std::ceil(ellipse.bottom()));
  for (int top = int(std::floor(ellipse.top())); top < bottom; top += rowsPerBand) {
    painter.setClipRect(QRect(0, top, width, rowsPerBand));
    painter.drawEllipse(ellipse);
  }
  painter.setClipping(false);
}

}  // namespace

THemisphereButton::THemisphereButton(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::TabFocus);
}

void THemisphereButton::SetGlyphPath(const QString& path) {
  glyphPath_ = path;
  glyph_ = QPixmap(path);
  glyph2x_ = QPixmap();
  if (!glyph_.isNull()) {
    glyph2x_ = QPixmap::fromImage(Scale2x(glyph_.toImage()));
    glyph2x_.setDevicePixelRatio(2);
  }
  update();
}

void THemisphereButton::SetCaption(const QString& caption) {
  caption_ = caption;
  UpdateAccelerator();
  update();
}

// The accelerator follows the caption, whatever language it is written in.
QKeySequence THemisphereButton::Accelerator() const {
  if (caption_.isEmpty() || !caption_[0].isLetterOrNumber()) return {};
  return QKeySequence(QStringLiteral("Alt+") + caption_[0].toUpper());
}

void THemisphereButton::UpdateAccelerator() {
  delete accelerator_;
  accelerator_ = nullptr;
  const QKeySequence keys = Accelerator();
  if (!keys.isEmpty()) accelerator_ = new QShortcut(keys, this, this, &THemisphereButton::Click);
}

bool THemisphereButton::InsideEllipse(const QPoint& point) const {
  if (width() <= 0 || height() <= 0) return false;
  const double radiusX = width() / 2.0;
  const double radiusY = height() / 2.0;
  const double dx = (point.x() + 0.5 - radiusX) / radiusX;
  const double dy = (point.y() + 0.5 - radiusY) / radiusY;
  return dx * dx + dy * dy <= 1.0;
}

void THemisphereButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);

  const QRectF outer(rect());
  painter.setBrush(LoweredBevelGradient(FaceColor));
  FillEllipseInBands(painter, outer, width());
  const QRectF face = outer.adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
  if (face.isValid()) {
    painter.setBrush(FaceGradient(FaceColor));
    FillEllipseInBands(painter, face, width());
  }

  const QPoint sink = down_ ? QPoint(1, 1) : QPoint(0, 0);
  if (!caption_.isEmpty()) {
    // The face is the button's own colour whatever the desktop's palette: so is its text.
    painter.setPen(FocusInk(FaceColor));
    const QString underlined = u'&' + QString(caption_).replace(u'&', QStringLiteral("&&"));
    painter.drawText(rect().translated(sink),
                     Qt::AlignCenter | Qt::TextSingleLine |
                         (altHeld_ ? Qt::TextShowMnemonic : Qt::TextHideMnemonic),
                     underlined);
  }
  if (!glyph_.isNull()) {
    const QSize glyphSize = glyph_.deviceIndependentSize().toSize();
    const QPoint at((width() - glyphSize.width()) / 2, (height() - glyphSize.height()) / 2);
    // On a denser screen the glyph is drawn at twice its detail, then fitted smoothly.
    // Asked of the surface painted on, which a widget rendered elsewhere is not.
    const bool dense = painter.paintEngine()->paintDevice()->devicePixelRatioF() > 1.25;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, dense);
    painter.drawPixmap(at + sink, dense ? glyph2x_ : glyph_);
  }
  if (hasFocus() && face.isValid()) {
    QRadialGradient ink = FaceGradient(FaceColor);
    ink.setStops(FocusInkStops(ink.stops()));
    DrawFocusRing(painter, face.adjusted(1, 1, -1, -1), ink);
  }
}

// The window passes on the keys its controls leave, Alt among them.
void THemisphereButton::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  window()->installEventFilter(this);
}

bool THemisphereButton::eventFilter(QObject* watched, QEvent* event) {
  bool held = altHeld_;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
        held = event->type() == QEvent::KeyPress;
      break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
      held = false;
      break;
    default:
      break;
  }
  if (!accelerator_) held = false;  // no letter to underline
  if (held != altHeld_) {
    altHeld_ = held;
    update();
  }
  return QWidget::eventFilter(watched, event);
}

void THemisphereButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !InsideEllipse(event->position().toPoint())) return;
  pressed_ = true;
  down_ = true;
  update();
}

void THemisphereButton::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  const bool inside = InsideEllipse(event->position().toPoint());
  if (inside == down_) return;
  down_ = inside;
  update();
}

void THemisphereButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  const bool clicked = InsideEllipse(event->position().toPoint());
  pressed_ = false;
  down_ = false;
  update();
  if (clicked) emit OnClick();
}

void THemisphereButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (event->isAutoRepeat()) return;
      Click();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}
