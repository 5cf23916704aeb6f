#include "components/TScrollBar.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include "components/FocusMark.h"

namespace {

// The classic style's arrows vanish in a button 9 pixels high; these keep 3 by 5 pixels.
class ClassicScrollBarStyle : public QProxyStyle {
 public:
  ClassicScrollBarStyle() : QProxyStyle(QStyleFactory::create("Windows")) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // The bar draws its own focus mark round the whole of it: the thumb is too small to hold one.
    if (element == PE_FrameFocusRect) return;
    if (element != PE_IndicatorArrowLeft && element != PE_IndicatorArrowRight) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    constexpr int kHalfHeight = 2;
    const QColor ink = option->state & State_Enabled ? option->palette.color(QPalette::ButtonText)
                                                     : option->palette.color(QPalette::Mid);
    const QPoint centre = option->rect.center();
    for (int column = 0; column <= kHalfHeight; ++column) {
      const int x =
          element == PE_IndicatorArrowLeft ? centre.x() - 1 + column : centre.x() + 1 - column;
      painter->fillRect(x, centre.y() - column, 1, 2 * column + 1, ink);
    }
  }
};

}  // namespace

TScrollBar::TScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setFocusPolicy(Qt::StrongFocus);
  // A scroll bar of Qt's runs its arrow keys the other way round, as if it scrolled a view.
  setInvertedControls(false);
  auto* style = new ClassicScrollBarStyle;
  style->setParent(this);
  setStyle(style);
}

void TScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  DrawFocusMark(painter, rect(), FocusInk(palette().color(QPalette::Button)));
}
