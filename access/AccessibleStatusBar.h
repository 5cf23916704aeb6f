#pragma once

#include <QAccessibleWidget>

#include "access/AccessiblePart.h"

class TStatusBar;

// A status bar to a screen reader: a status bar whose panels are labels with their text.
class AccessibleStatusBar : public QAccessibleWidget {
 public:
  explicit AccessibleStatusBar(TStatusBar* bar);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  TStatusBar* Bar() const;

  mutable AccessibleParts panels_;
};
