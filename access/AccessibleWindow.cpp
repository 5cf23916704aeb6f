/*
 * Takes its role from the caller and adds to Qt's state whether the window is modal, read at each
 * query.
 */
#include "access/AccessibleWindow.h"

#include <QWidget>

AccessibleWindow::AccessibleWindow(QWidget* window, QAccessible::Role role)
    : QAccessibleWidget(window, role) {}

QAccessible::State AccessibleWindow::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.modal = widget()->isModal();
  return state;
}
