/*
 * Draws and lays out a frameless window by hand: the frame is painted here, and the parts inside
 * it are placed by Realign. A new part, size or alignment ends in Realign, as does showing or
 * hiding an aligned control. The alignment is stored on the control itself, so SetAlign may come
 * before SetClientArea, whose own layout then picks it up. Mouse events on the frame go through
 * EdgesAt, which picks both the cursor and the edges a drag resizes.
 */
#include "components/TForm.h"

#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "components/MenuBarKeys.h"
#include "components/TMarsCaption.h"
#include "platform/TScreen.h"

namespace {

constexpr char kAlignProperty[] = "ondulorAlign";

}  // namespace

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  // Without tracking, move events come only while a button is held, and the resize cursors would
  // not show on a plain hover.
  setMouseTracking(true);
}

void TForm::SetCaptionBar(TMarsCaption* captionBar) {
  captionBar_ = captionBar;
  Realign();
}

void TForm::SetMenuBar(QMenuBar* menuBar) {
  menuBar_ = menuBar;
  if (menuBar_) {
    menuBar_->setNativeMenuBar(false);  // the bar belongs under our own title bar
    new MenuBarKeys(menuBar_);
  }
  Realign();
}

void TForm::SetClientArea(QWidget* clientArea) {
  clientArea_ = clientArea;
  Realign();
}

void TForm::SetOuterHeight(int height) {
  resize(width(), height);
  // A hidden widget gets its resize event only when it is shown, so the layout is done here as
  // well.
  Realign();
}

void TForm::CenterOnScreen() {
  const QRect screen = TScreen::Areas().Whole;
  if (!screen.isEmpty()) move(screen.center() - rect().center());
}

void TForm::SetOuterWidth(int width) {
  resize(width, height());
  Realign();
}

void TForm::SetAlign(QWidget* control, TAlign align) {
  control->setProperty(kAlignProperty, static_cast<int>(align));
  // Taken off first, so that a control going back to alNone no longer triggers a layout.
  control->removeEventFilter(this);
  if (align != TAlign::alNone) control->installEventFilter(this);
  Realign();
}

TAlign TForm::Align(QWidget* control) const {
  // A control never aligned has no such property; its invalid variant reads as 0, which is alNone.
  return static_cast<TAlign>(control->property(kAlignProperty).toInt());
}

// Frame, title bar and menu bar from the top; then the client area's aligned controls in the
// order the form library stacks them: top ones, bottom ones, and the client one in what is left.
void TForm::Realign() {
  const int inner = std::max(width() - 2 * kFrameWidth, 0);
  int top = kFrameWidth;
  if (captionBar_) {
    captionBar_->setGeometry(kFrameWidth, top, inner, captionBar_->height());
    top += captionBar_->height();
  }
  if (menuBar_) {
    menuBar_->setGeometry(kFrameWidth, top, inner, kMenuBarHeight);
    top += kMenuBarHeight;
  }
  if (!clientArea_) return;
  clientArea_->setGeometry(kFrameWidth, top, inner, std::max(height() - top - kFrameWidth, 0));

  QRect free = clientArea_->rect();
  const QList<QWidget*> controls =
      clientArea_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (TAlign pass : {TAlign::alTop, TAlign::alBottom, TAlign::alClient}) {
    for (QWidget* control : controls) {
      // isHidden() rather than !isVisible(): before the window is shown no child is visible, yet
      // those not hidden themselves must be laid out.
      if (Align(control) != pass || control->isHidden()) continue;
      const int h = control->height();
      switch (pass) {
        case TAlign::alTop:
          control->setGeometry(free.left(), free.top(), free.width(), h);
          free.setTop(free.top() + h);
          break;
        case TAlign::alBottom:
          // QRect's bottom() is the last row inside. With rows 0 to 99 free and h 20, the control
          // starts at 80 and free then ends at 79.
          control->setGeometry(free.left(), free.bottom() + 1 - h, free.width(), h);
          free.setBottom(free.bottom() - h);
          break;
        default:
          // The stacked controls may need more than the area's height, which leaves free's height
          // negative.
          control->setGeometry(free.left(), free.top(), free.width(), std::max(free.height(), 0));
          break;
      }
    }
  }
}

void TForm::resizeEvent(QResizeEvent*) {
  Realign();
}

bool TForm::eventFilter(QObject*, QEvent* event) {
  // Sent on every show() and hide(), whether or not the window is on the screen yet.
  if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) Realign();
  // The event is only observed; true would keep it from the control.
  return false;
}

// A raised window frame: light and white lines at the top and left, grey and dark ones at the
// bottom and right, the rest in the face colour.
void TForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& p = palette();
  const QRect r = rect();
  painter.fillRect(r, p.color(QPalette::Button));
  auto bevel = [&](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    // Both light lines stop a pixel short, leaving the top right and bottom left corners to the
    // darker colour.
    painter.drawLine(box.topLeft(), box.topRight() - QPoint(1, 0));
    painter.drawLine(box.topLeft(), box.bottomLeft() - QPoint(0, 1));
    painter.setPen(bottomRight);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
  };
  bevel(r, p.color(QPalette::Button), p.color(QPalette::Shadow));
  bevel(r.adjusted(1, 1, -1, -1), p.color(QPalette::Light), p.color(QPalette::Dark));
}

Qt::Edges TForm::EdgesAt(const QPoint& point) const {
  Qt::Edges edges;
  if (!sizeable_) return edges;
  if (point.x() < kFrameWidth) edges |= Qt::LeftEdge;
  // At width 200 the right edge is x 196 to 199, the left one 0 to 3. Near a corner two edges
  // combine.
  if (point.x() >= width() - kFrameWidth) edges |= Qt::RightEdge;
  if (point.y() < kFrameWidth) edges |= Qt::TopEdge;
  if (point.y() >= height() - kFrameWidth) edges |= Qt::BottomEdge;
  return edges;
}

void TForm::mousePressEvent(QMouseEvent* event) {
  const Qt::Edges edges = EdgesAt(event->position().toPoint());
  // windowHandle() is null until the native window exists.
  if (event->button() == Qt::LeftButton && edges && windowHandle()) {
    windowHandle()->startSystemResize(edges);
  }
}

void TForm::mouseMoveEvent(QMouseEvent* event) {
  const Qt::Edges edges = EdgesAt(event->position().toPoint());
  const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
  const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
  if (horizontal && vertical) {
    const bool falling =
        edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
    setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
  } else if (horizontal) {
    setCursor(Qt::SizeHorCursor);
  } else if (vertical) {
    setCursor(Qt::SizeVerCursor);
  } else {
    unsetCursor();
  }
}
