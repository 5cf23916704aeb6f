#include "access/AccessibleButtonBox.h"

#include <QApplication>
#include <QDialogButtonBox>

AccessibleButtonBox::AccessibleButtonBox(QDialogButtonBox* box)
    : QAccessibleWidget(box, QAccessible::Grouping) {}

QAccessible::State AccessibleButtonBox::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // hasFocus() follows the focus proxy: only the panel itself holding the keyboard counts.
  state.focused = QApplication::focusWidget() == widget();
  return state;
}
