#pragma once

#include <QAccessibleWidget>

class QDialogButtonBox;

// The row of buttons at the foot of a message box, to a screen reader: a panel that hands its
// focus to its default button, so it is the button, not the panel, that reads as focused.
class AccessibleButtonBox : public QAccessibleWidget {
 public:
  explicit AccessibleButtonBox(QDialogButtonBox* box);

  QAccessible::State state() const override;
};
