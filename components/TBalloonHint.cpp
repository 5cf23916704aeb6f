#include "components/TBalloonHint.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/Fonts.h"

namespace {

constexpr int kMargin = 6;       // between the body's edge and the text
constexpr int kRadius = 6;       // of the body's corners
constexpr int kStemLeft = 10;    // where the stem leaves the body, from the tip's side
constexpr int kStemWidth = 10;   // of the stem where it joins the body
constexpr int kStemHeight = 14;  // from the body to the tip
constexpr int kMinBodyWidth = kStemLeft + kStemWidth + kRadius;
const QColor kShadow(64, 64, 64);

// Hints come with Windows or Unix line ends; both are forced line breaks.
QString WithLineSeparators(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return text;
}

// Breaks the text into lines no wider than maxWidth, between words where it can. Returns the
// size the lines take.
QSize LayOut(QTextLayout& layout, int maxWidth) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  qreal width = 0;
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(maxWidth);
    line.setPosition(QPointF(0, height));
    height += line.height();
    width = std::max(width, line.naturalTextWidth());
  }
  layout.endLayout();
  return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
}

}  // namespace

// The balloon itself: the body and stem in a box, with the shadow below and to the right of it.
class TBalloonHint::BalloonWindow : public QWidget {
 public:
  BalloonWindow() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The balloon may come up under the pointer; it must not take the pointer from the widget.
    setWindowFlag(Qt::WindowTransparentForInput);
  }

  // Shows the text with the stem's tip at the point, placed within the screen.
  void Point(const QString& text, const QPoint& tip, const QScreen& screen) {
    text_ = WithLineSeparators(text);
    setAccessibleName(text);
    setPalette(QToolTip::palette());
    textWidth_ = std::max(screen.geometry().width() / 4 - 2 * kMargin - ShadowDepth, kMargin);
    QTextLayout layout(text_, MsSansSerif8());
    const QSize textSize = LayOut(layout, textWidth_);
    bodySize_ = QSize(std::max(textSize.width() + 2 * kMargin, kMinBodyWidth),
                      textSize.height() + 2 * kMargin);
    setGeometry(Place(tip, screen.availableGeometry()));
    // Cut to the balloon and its shadow: a window mask needs no compositing desktop, where a
    // see-through window would show black corners. The offscreen platform has no masks.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
      setMask(QRegion(Shape().united(Shadow()).toFillPolygon().toPolygon()));
    }
    show();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Shadow(), kShadow);
    const QColor textColor = palette().color(QPalette::ToolTipText);
    painter.setPen(QPen(textColor, 1));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawPath(Shape());

    QTextLayout layout(text_, MsSansSerif8());
    LayOut(layout, textWidth_);
    painter.setPen(textColor);
    layout.draw(&painter, BodyRect().topLeft() + QPoint(kMargin, kMargin));
  }

 private:
  QSize BoxSize() const { return bodySize_ + QSize(0, kStemHeight); }

  QRect BodyRect() const { return QRect(QPoint(0, below_ ? kStemHeight : 0), bodySize_); }

  // Above and to the right of the point where there is room; otherwise below or to the left,
  // and at last pushed into the screen.
  QRect Place(const QPoint& tip, const QRect& area) {
    const QSize box = BoxSize();
    const QSize size = box + QSize(ShadowDepth, ShadowDepth);
    left_ = tip.x() + size.width() - 1 > area.right();
    below_ = tip.y() - (box.height() - 1) < area.top();
    const int x = left_ ? tip.x() - (box.width() - 1) : tip.x();
    const int y = below_ ? tip.y() : tip.y() - (box.height() - 1);
    QRect place(std::max(area.left(), std::min(x, area.right() - size.width() + 1)),
                std::max(area.top(), std::min(y, area.bottom() - size.height() + 1)), size.width(),
                size.height());
    // Never under the pointer itself: the window system would take the pointer off the hinted
    // control and into the balloon, and the balloon would go.
    if (place.contains(tip)) {
      below_ ? place.moveTop(tip.y() + 1) : place.moveBottom(tip.y() - 1);
    }
    return place;
  }

  // The body and the stem, drawn on pixel centres so a one-pixel outline is sharp. Built with
  // the stem at the lower left, then mirrored to where the tip must be.
  QPainterPath Shape() const {
    const QSize box = BoxSize();
    const qreal bodyBottom = bodySize_.height() - 0.5;
    QPainterPath body;
    body.addRoundedRect(QRectF(0.5, 0.5, box.width() - 1, bodySize_.height() - 1), kRadius,
                        kRadius);
    QPainterPath stem;
    stem.moveTo(kStemLeft + 0.5, bodyBottom - 1);
    stem.lineTo(kStemLeft + kStemWidth + 0.5, bodyBottom - 1);
    stem.lineTo(0.5, box.height() - 0.5);
    stem.closeSubpath();
    QTransform mirror;
    mirror.translate(left_ ? box.width() : 0, below_ ? box.height() : 0);
    mirror.scale(left_ ? -1 : 1, below_ ? -1 : 1);
    return mirror.map(body.united(stem));
  }

  QPainterPath Shadow() const { return Shape().translated(ShadowDepth, ShadowDepth); }

  QString text_;
  int textWidth_ = 0;  // where the lines wrap
  QSize bodySize_;
  bool left_ = false;
  bool below_ = false;
};

TBalloonHint::TBalloonHint(QObject* parent) : QObject(parent) {
  if (qApp) qApp->installEventFilter(this);
}

TBalloonHint::~TBalloonHint() {
  // Once the application is gone its widgets can no longer be deleted; the process is ending.
  if (!qApp) return;
  qApp->removeEventFilter(this);
  delete balloon_;
}

QWidget* TBalloonHint::Balloon() const {
  return balloon_ && balloon_->isVisible() ? balloon_ : nullptr;
}

bool TBalloonHint::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip: {
      auto* widget = qobject_cast<QWidget*>(watched);
      // Without a hint of its own, the widget's parent is asked next.
      if (!widget || widget->toolTip().isEmpty()) break;
      if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        ShowFor(widget, static_cast<QHelpEvent*>(event)->globalPos());
      }
      return true;
    }
    case QEvent::ToolTipChange:
      if (watched == hintWidget_ && Balloon()) {
        if (hintWidget_->toolTip().isEmpty()) {
          Hide();
        } else {
          ShowFor(hintWidget_, anchor_);
        }
      }
      break;
    case QEvent::Leave:
    case QEvent::Hide:
      if (watched == hintWidget_) Hide();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::ApplicationDeactivate:
      Hide();
      break;
    case QEvent::ApplicationStateChange:
      if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() !=
          Qt::ApplicationActive) {
        Hide();
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void TBalloonHint::ShowFor(QWidget* widget, const QPoint& globalPos) {
  QScreen* screen = QGuiApplication::screenAt(globalPos);
  if (!screen) screen = widget->screen();
  if (!screen) return;
  if (widget != hintWidget_) {
    if (hintWidget_) hintWidget_->disconnect(this);
    hintWidget_ = widget;
    connect(widget, &QObject::destroyed, this, &TBalloonHint::Hide);
  }
  anchor_ = globalPos;
  if (!balloon_) balloon_ = new BalloonWindow;
  balloon_->Point(widget->toolTip(), globalPos, *screen);
}

void TBalloonHint::Hide() {
  if (hintWidget_) hintWidget_->disconnect(this);
  hintWidget_ = nullptr;
  if (balloon_) balloon_->hide();
}
