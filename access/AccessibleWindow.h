#pragma once

#include <QAccessibleWidget>

// A window of the program's, to a screen reader: a window or a dialog, modal while it blocks the
// others.
class AccessibleWindow : public QAccessibleWidget {
 public:
  AccessibleWindow(QWidget* window, QAccessible::Role role);

  QAccessible::State state() const override;
};
