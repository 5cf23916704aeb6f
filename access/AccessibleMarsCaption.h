#pragma once

#include <QAccessibleWidget>

#include "access/AccessiblePart.h"

class TMarsCaption;

// A painted title bar to a screen reader: a title bar named by the window's title, holding its
// caption buttons; a tool window's small close button, painted on the bar, is a push button
// named "Close" that closes the window.
class AccessibleMarsCaption : public QAccessibleWidget {
 public:
  explicit AccessibleMarsCaption(TMarsCaption* caption);

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  TMarsCaption* Caption() const;

  mutable AccessibleParts closeButton_;
};
