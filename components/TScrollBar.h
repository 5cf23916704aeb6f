#pragma once

#include <QScrollBar>

// A scroll bar drawn pixel by pixel, legible even 9 pixels high: raised arrow buttons
// and a square thumb on a dotted track, framed by a focus mark while it has the keyboard. It takes
// the focus by Tab and by click; the arrow keys move it the way they point.
class TScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit TScrollBar(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
