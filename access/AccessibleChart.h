#pragma once

#include <QAccessibleWidget>

#include "access/AccessiblePart.h"

class TImage;

// The chart to a screen reader: a chart named by the window, described as a whole when asked,
// whose parts are the day columns the window names. The part the keyboard stands on is the
// chart's focus; a part stays the same one for as long as its day is shown.
class AccessibleChart : public QAccessibleWidget {
 public:
  explicit AccessibleChart(TImage* image);

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  TImage* Image() const;

  mutable KeyedAccessibleParts days_;
};
