#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The keyboard on a window's menu bar, as a menu user expects it: F10 opens the first menu, Left
// and Right go to the menu before or after it (a screen reader hears that menu's name; Down
// enters it), and Esc on a menu of the bar leaves the menus for the control that had the
// keyboard, which a screen reader then hears again. It does the same for menus opened with their
// access keys or the mouse.
class MenuBarKeys : public QObject {
  Q_OBJECT

 public:
  explicit MenuBarKeys(QMenuBar* bar);

  void OpenFirstMenu();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QMenu* menu);
  void GoToMenu(QMenu* from, int step);
  void LeaveMenus();
  void MenusMayHaveClosed();

  QMenuBar* bar_;
  QPointer<QWidget> returnTo_;  // the control that had the keyboard before F10
};
