/*
 * Lays out panels from left to right and paints each as a sunken box with its text. PanelRect
 * turns the stored widths into pixels for both painting and the partial repaint after a text
 * change. Adding a panel repaints the whole bar, since the former last panel gives up the space it
 * had filled.
 */
#include "components/TStatusBar.h"

#include <QPainter>
#include <algorithm>

#include "platform/Fonts.h"

namespace {

constexpr int kHeight = 19;
constexpr int kPanelGap = 2;
constexpr int kTextPadding = 2;  // between the panel's inner edge and its text
const QColor kShadow(128, 128, 128);

// A panel holds one line: each line break shows as a blank.
QString SingleLine(QString text) {
  // The pair goes first; otherwise a CR LF would become two blanks.
  text.replace(QLatin1String("\r\n"), QLatin1String(" "));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return text;
}

void DrawSunkenBox(QPainter& painter, const QRect& box) {
  painter.setPen(kShadow);
  painter.drawLine(box.topLeft(), box.topRight());
  painter.drawLine(box.topLeft(), box.bottomLeft());
  // Drawn after the grey edges, so the shared top right and bottom left corners end up white.
  painter.setPen(Qt::white);
  painter.drawLine(box.bottomLeft(), box.bottomRight());
  painter.drawLine(box.topRight(), box.bottomRight());
}

}  // namespace

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
  setFont(MsSansSerif8());
}

void TStatusBar::AddPanel(int width) {
  panels_.push_back({std::max(width, 0), QString()});
  updateGeometry();
  update();
}

int TStatusBar::PanelWidth(int index) const {
  return index >= 0 && index < PanelCount() ? panels_[index].Width : 0;
}

QString TStatusBar::PanelText(int index) const {
  return index >= 0 && index < PanelCount() ? panels_[index].Text : QString();
}

void TStatusBar::SetPanelText(int index, const QString& text) {
  // An index out of range is ignored, and unchanged text costs no repaint.
  if (index < 0 || index >= PanelCount() || panels_[index].Text == text) return;
  panels_[index].Text = text;
  update(PanelRect(index));
}

QSize TStatusBar::sizeHint() const {
  int width = 0;
  for (const Panel& panel : panels_)
    width += panel.Width + kPanelGap;
  // Gaps lie only between panels, so the last one comes off: widths 100 and 50 give 152. Without
  // panels the result would be -2, raised to 0.
  return {std::max(width - kPanelGap, 0), kHeight};
}

// The last panel takes the rest of the bar, whatever width it was given.
QRect TStatusBar::PanelRect(int index) const {
  // The index must belong to an existing panel. In a bar 300 wide with panels of 100 and 50, the
  // second starts at 102 and gets 198.
  int left = 0;
  for (int i = 0; i < index; ++i)
    left += panels_[i].Width + kPanelGap;
  const int width = index == PanelCount() - 1 ? this->width() - left : panels_[index].Width;
  return {left, 0, std::max(width, 0), height()};
}

void TStatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  for (int i = 0; i < PanelCount(); ++i) {
    const QRect box = PanelRect(i);
    // A last panel pushed past the right edge has zero width and is skipped.
    if (box.isEmpty()) continue;
    DrawSunkenBox(painter, box);
    // Drawing into a rectangle clips the text to it.
    const QRect textArea = box.adjusted(1 + kTextPadding, 1, -1, -1);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     SingleLine(panels_[i].Text));
  }
}
