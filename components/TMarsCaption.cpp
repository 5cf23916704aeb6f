/*
 * Paints a window's title bar and turns mouse actions on it into closing, moving, maximising or
 * restoring that window. A tool window's close button is painted and hit-tested here through
 * CloseButtonRect(), while a sizeable window gets three child buttons that handle their own
 * clicks. A left press arms either closePressed_ or dragFrom_, and later moves and the release use
 * that up. Each show makes the bar an event filter of its top-level window, so that changes of
 * title, activation and state reach it.
 */
#include "components/TMarsCaption.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <iterator>

#include "components/TCaptionButton.h"
#include "platform/Fonts.h"

namespace {

constexpr int kTextLeft = 3;
constexpr int kButtonWidth = 12;
constexpr int kButtonHeight = 10;
constexpr int kButtonRightMargin = 2;
constexpr int kCloseButtonGap = 2;  // between a sizeable window's maximise and close buttons
constexpr int kDragDistance = 4;    // pixels the pointer moves before a press becomes a drag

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

// The division drops the fraction, yet step 0 gives begin and step == steps gives end exactly.
// From 255 to 0 in 63 steps, step 1 gives 255 + (-255 / 63) = 251. The caller must keep steps
// above zero.
int Interpolate(int begin, int end, int step, int steps) {
  return begin + (end - begin) * step / steps;
}

void DrawCloseButton(QPainter& painter, const QRect& r, bool pressed) {
  TCaptionButton::DrawFace(painter, r, pressed);
  const QPoint origin = r.topLeft() + kCrossOffset + (pressed ? QPoint(1, 1) : QPoint(0, 0));
  TCaptionButton::DrawGlyph(painter, origin, kCross, static_cast<int>(std::size(kCross)));
}

}  // namespace

TMarsCaption::TMarsCaption(QWidget* parent) : QWidget(parent) {
  setFixedHeight(kHeight);
  // Qt does not clear the background first, so paintEvent has to cover the whole bar; its colour
  // bands do.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TMarsCaption::SetToolWindow(bool toolWindow) {
  // Without this return a repeated call with false would create a second set of buttons.
  if (toolWindow == toolWindow_) return;
  toolWindow_ = toolWindow;
  setFixedHeight(toolWindow_ ? kHeight : kNormalHeight);
  if (toolWindow_) {
    delete minimizeButton_;
    delete maximizeButton_;
    delete closeButton_;
    minimizeButton_ = maximizeButton_ = closeButton_ = nullptr;
  } else {
    using TKind = TCaptionButton::TKind;
    minimizeButton_ = new TCaptionButton(TKind::ckMinimize, this);
    maximizeButton_ = new TCaptionButton(TKind::ckMaximize, this);
    closeButton_ = new TCaptionButton(TKind::ckClose, this);
    // The window is looked up at the click, not here, so the button acts on the window the bar
    // belongs to by then.
    connect(minimizeButton_, &QAbstractButton::clicked, this,
            [this] { window()->showMinimized(); });
    connect(maximizeButton_, &QAbstractButton::clicked, this, &TMarsCaption::MaximizeOrRestore);
    connect(closeButton_, &QAbstractButton::clicked, this, [this] { window()->close(); });
    PlaceButtons();
  }
  update();
}

// The button's glyph is not touched here: the window's state change comes back through
// eventFilter, which calls PlaceButtons.
void TMarsCaption::MaximizeOrRestore() {
  if (window()->isMaximized()) {
    window()->showNormal();
  } else {
    window()->showMaximized();
  }
}

// Right-aligned and centred in the height: minimise and maximise side by side, a gap, close.
void TMarsCaption::PlaceButtons() {
  // The three pointers are null on a tool window's bar, and resizes and state changes call this
  // there too.
  if (toolWindow_) return;
  const QSize size = TCaptionButton::kSize;
  const int top = (height() - size.height()) / 2;
  const int closeLeft = width() - kButtonRightMargin - size.width();
  closeButton_->move(closeLeft, top);
  maximizeButton_->move(closeLeft - kCloseButtonGap - size.width(), top);
  minimizeButton_->move(maximizeButton_->x() - size.width(), top);
  // Chosen again on each call, so the glyph also follows a state change that did not come from
  // this button.
  maximizeButton_->SetKind(window()->isMaximized() ? TCaptionButton::TKind::ckRestore
                                                   : TCaptionButton::TKind::ckMaximize);
}

void TMarsCaption::resizeEvent(QResizeEvent* event) {
  PlaceButtons();
  QWidget::resizeEvent(event);
}

// With 64 colours there are 63 steps, so band 0 has the begin colour and band 63 the end colour.
// One colour or fewer gives the begin colour and avoids a division by zero; a band out of range
// takes the nearer end.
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

// A sizeable window's bar has its buttons as child controls instead.
QRect TMarsCaption::CloseButtonRect() const {
  // An empty rectangle contains no point, so on a sizeable window's bar no press can arm
  // closePressed_.
  if (!toolWindow_) return QRect();
  // On a tool window's bar 200 wide and 16 high this is x = 200 - 2 - 12 = 186 and y = (16 - 10) /
  // 2 = 3.
  return QRect(width() - kButtonRightMargin - kButtonWidth, (height() - kButtonHeight) / 2,
               kButtonWidth, kButtonHeight);
}

void TMarsCaption::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool active = window()->isActiveWindow();
  const int bands = std::max(NumColors, 1);
  for (int band = 0; band < bands; ++band) {
    // Each band ends where the next begins, so rounding leaves no gaps: at width 100 with 64
    // bands, band 0 covers 0 to 1 and band 1 covers 1 to 3.
    const int left = band * width() / bands;
    const int right = (band + 1) * width() / bands;
    painter.fillRect(left, 0, right - left, height(), BandColor(band, active));
  }

  const QRect button = CloseButtonRect();
  const int buttonsLeft = toolWindow_ ? button.left() : minimizeButton_->x();
  // Keeps the same margin on both sides: with the buttons starting at 186 the text gets 180
  // pixels, from 3 to 183, and a longer title is elided.
  const QRect textRect(kTextLeft, 0, buttonsLeft - 2 * kTextLeft, height());
  painter.setFont(MsSansSerif8());
  painter.setPen(active ? ActiveTextColor : InactiveTextColor);
  const QString title =
      painter.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, textRect.width());
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);

  if (toolWindow_) DrawCloseButton(painter, button, closePressed_);
}

void TMarsCaption::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // A press here leaves dragFrom_ unset, so pulling away from the close button never moves the
  // window.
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
  // The distance is the sum of both axes: 2 across and 2 down start the move, 2 and 1 do not yet.
  if ((event->position().toPoint() - *dragFrom_).manhattanLength() < kDragDistance) return;
  // Cleared first, so that further moves of the same press do not start a second system move.
  dragFrom_.reset();
  StartMove();
}

void TMarsCaption::StartMove() {
  // The handle is null until the window has a native window; there is nothing to move then.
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

// Qt sends the second press of a double click here instead of to mousePressEvent, so it arms
// neither a drag nor the close button.
void TMarsCaption::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && !toolWindow_) MaximizeOrRestore();
}

bool TMarsCaption::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ &&
      (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowTitleChange)) {
    update();
  }
  if (watched == watchedWindow_ && event->type() == QEvent::WindowStateChange) PlaceButtons();
  // The base class returns false, so the window still handles the events watched here.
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
  // The QPointer turns null when the old window is destroyed, so the filter is only removed from a
  // window that still exists.
  if (watchedWindow_) watchedWindow_->removeEventFilter(this);
  watchedWindow_ = top;
  top->installEventFilter(this);
}
