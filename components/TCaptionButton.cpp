/*
 * Draws a small window button by hand: a two-pixel 3D edge around a grey face, then a glyph from a
 * character map. paintEvent takes the pressed state from QAbstractButton and the glyph from kind_,
 * which SetKind can change later together with the name for screen readers.
 */
#include "components/TCaptionButton.h"

#include <QPainter>
#include <iterator>

namespace {

const QColor kButtonFace(192, 192, 192);
const QColor kButtonHighlight(255, 255, 255);
const QColor kButtonShadow(128, 128, 128);
const QColor kButtonDarkShadow(0, 0, 0);

// The glyphs of a 16 x 14 button, pixel by pixel, so that they stay sharp at that size.
// clang-format off
constexpr const char* kMinimizeGlyph[] = {
    "######",
    "######",
};
// In these maps "#" is a black pixel, and other characters let the face show through.
constexpr const char* kMaximizeGlyph[] = {
    "#########",
    "#########",
    "#.......#",
    "#.......#",
    "#.......#",
    "#.......#",
    "#.......#",
    "#.......#",
    "#########",
};
constexpr const char* kRestoreGlyph[] = {
    "...######",
    "...######",
    "...#....#",
    "######..#",
    "######..#",
    "#....####",
    "#....#...",
    "#....#...",
    "######...",
};
constexpr const char* kCloseGlyph[] = {
    "##....##",
    ".##..##.",
    "..####..",
    "...##...",
    "..####..",
    ".##..##.",
    "##....##",
};
// clang-format on

// One pixel of 3D edge: the top and left lines in one colour, the bottom and right in another.
void DrawEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  // The top and left lines stop one pixel short, so the top right and bottom left corners belong
  // to the bottom and right colour.
  painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
  painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
  painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
  painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

// What a screen reader calls each button: it has a glyph and no text.
QString NameOf(TCaptionButton::TKind kind) {
  switch (kind) {
    case TCaptionButton::TKind::ckMinimize:
      return QStringLiteral("Minimise");
    case TCaptionButton::TKind::ckMaximize:
      return QStringLiteral("Maximise");
    case TCaptionButton::TKind::ckRestore:
      return QStringLiteral("Restore");
    case TCaptionButton::TKind::ckClose:
      break;
  }
  return QStringLiteral("Close");
}

}  // namespace

TCaptionButton::TCaptionButton(TKind kind, QWidget* parent) : QAbstractButton(parent), kind_(kind) {
  // A click must not take the keyboard focus from the control that has it.
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(kSize);
  setAccessibleName(NameOf(kind_));
}

void TCaptionButton::SetKind(TKind kind) {
  if (kind == kind_) return;
  kind_ = kind;
  setAccessibleName(NameOf(kind_));
  update();
}

void TCaptionButton::DrawFace(QPainter& painter, const QRect& r, bool pressed) {
  painter.fillRect(r, kButtonFace);
  // The second edge lies one pixel further in; swapping dark and light between the two states
  // makes the face look sunken or raised.
  const QRect inner = r.adjusted(1, 1, -1, -1);
  if (pressed) {
    DrawEdge(painter, r, kButtonDarkShadow, kButtonHighlight);
    DrawEdge(painter, inner, kButtonShadow, kButtonFace);
  } else {
    DrawEdge(painter, r, kButtonFace, kButtonDarkShadow);
    DrawEdge(painter, inner, kButtonHighlight, kButtonShadow);
  }
}

void TCaptionButton::DrawGlyph(QPainter& painter, const QPoint& origin, const char* const* rows,
                               int rowCount) {
  for (int y = 0; y < rowCount; ++y) {
    // Each row ends at its own terminating null; the number of rows has to be passed, as the
    // pointer does not carry it.
    for (int x = 0; rows[y][x] != '\0'; ++x) {
      if (rows[y][x] == '#') painter.fillRect(origin.x() + x, origin.y() + y, 1, 1, Qt::black);
    }
  }
}

void TCaptionButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool pressed = isDown();
  DrawFace(painter, rect(), pressed);
  // The glyph moves with the pressed face. The maximise glyph then covers x 4 to 12 and y 3 to 11,
  // still inside the edge of a 16 x 14 button, whose face ends at x 13 and y 11.
  const QPoint sink = pressed ? QPoint(1, 1) : QPoint(0, 0);
  switch (kind_) {
    case TKind::ckMinimize:
      DrawGlyph(painter, QPoint(4, 9) + sink, kMinimizeGlyph, int(std::size(kMinimizeGlyph)));
      break;
    case TKind::ckMaximize:
      DrawGlyph(painter, QPoint(3, 2) + sink, kMaximizeGlyph, int(std::size(kMaximizeGlyph)));
      break;
    case TKind::ckRestore:
      DrawGlyph(painter, QPoint(3, 2) + sink, kRestoreGlyph, int(std::size(kRestoreGlyph)));
      break;
    case TKind::ckClose:
      DrawGlyph(painter, QPoint(4, 3) + sink, kCloseGlyph, int(std::size(kCloseGlyph)));
      break;
  }
}
