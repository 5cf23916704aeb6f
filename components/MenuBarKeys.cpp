#include "components/MenuBarKeys.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <utility>

namespace {

// The menu's own entry on the bar, when it is one of the bar's menus rather than a submenu.
int IndexOnBar(const QMenuBar* bar, const QMenu* menu) {
  return int(bar->actions().indexOf(menu->menuAction()));
}

// A screen reader is told the control that has the keyboard, or the part of it that does.
void TellFocus(QWidget* control) {
  if (!control || !QAccessible::isActive()) return;
  QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(control);
  if (focus && focus->focusChild()) focus = focus->focusChild();
  if (!focus) return;
  QAccessibleEvent told(focus, QAccessible::Focus);
  QAccessible::updateAccessibility(&told);
}

}  // namespace

MenuBarKeys::MenuBarKeys(QMenuBar* bar) : QObject(bar), bar_(bar) {
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
  connect(menuKey, &QShortcut::activated, this, &MenuBarKeys::OpenFirstMenu);
  for (QAction* action : bar->actions()) {
    if (action->menu()) Watch(action->menu());
  }
}

// A menu opened with its access key or the mouse leaves the keyboard where it was: that is
// where it goes back to.
void MenuBarKeys::Watch(QMenu* menu) {
  menu->installEventFilter(this);
  connect(menu, &QMenu::aboutToShow, this, [this] {
    QWidget* control = QApplication::focusWidget();
    if (!returnTo_ && control && control != bar_) returnTo_ = control;
  });
  connect(menu, &QMenu::aboutToHide, this, &MenuBarKeys::MenusMayHaveClosed, Qt::QueuedConnection);
}

// The bar holds the keyboard while its menus are open, so that going from menu to menu leaves
// the window's controls out of it.
void MenuBarKeys::OpenFirstMenu() {
  const QList<QAction*> menus = bar_->actions();
  if (menus.isEmpty() || QApplication::activePopupWidget()) return;
  if (QWidget* control = QApplication::focusWidget(); control && control != bar_)
    returnTo_ = control;
  bar_->setFocus(Qt::MenuBarFocusReason);
  bar_->setActiveAction(menus.first());
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
  auto* menu = qobject_cast<QMenu*>(watched);
  if (!menu || event->type() != QEvent::KeyPress || IndexOnBar(bar_, menu) < 0)
    return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() != Qt::NoModifier) return false;
  const QAction* active = menu->activeAction();
  const bool opensSubmenu = active && active->menu();
  switch (key->key()) {
    case Qt::Key_Escape:
      LeaveMenus();
      return true;
    case Qt::Key_Right:
      if (opensSubmenu) return false;
      GoToMenu(menu, 1);
      return true;
    case Qt::Key_Left:
      GoToMenu(menu, -1);
      return true;
    default:
      return false;
  }
}

// The next menu opens with nothing chosen in it, so that its name is what is heard.
void MenuBarKeys::GoToMenu(QMenu* from, int step) {
  const QList<QAction*> menus = bar_->actions();
  const int count = int(menus.size());
  int index = IndexOnBar(bar_, from);
  for (int tried = 0; tried < count; ++tried) {
    index = (index + step + count) % count;
    QAction* next = menus[index];
    if (next->isVisible() && next->isEnabled() && !next->isSeparator()) {
      bar_->setActiveAction(next);
      return;
    }
  }
}

void MenuBarKeys::LeaveMenus() {
  bar_->setActiveAction(nullptr);
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  MenusMayHaveClosed();
}

// Once no menu is open, the keyboard goes back where it was and a screen reader hears it there.
void MenuBarKeys::MenusMayHaveClosed() {
  if (QApplication::activePopupWidget()) return;
  bar_->setActiveAction(nullptr);
  const QPointer<QWidget> returnTo = std::exchange(returnTo_, nullptr);
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus != bar_) return TellFocus(focus);
  // The control that takes the keyboard back is told by its own focus.
  if (returnTo && returnTo->isVisible()) {
    returnTo->setFocus(Qt::MenuBarFocusReason);
  } else {
    bar_->clearFocus();
  }
}
