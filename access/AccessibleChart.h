#pragma once

#include <QAccessibleWidget>

class TImage;

// The chart to a screen reader: a chart named "Chart", whose description the window keeps as
// the readout of the day under the pointer.
class AccessibleChart : public QAccessibleWidget {
 public:
  explicit AccessibleChart(TImage* image);

  QString text(QAccessible::Text t) const override;
};
