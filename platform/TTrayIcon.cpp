#include "platform/TTrayIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>

TTrayIcon::TTrayIcon(const QIcon& icon, QMenu* popupMenu, QObject* owner,
                     bool hostReportsDoubleClicks)
    : QObject(owner),
      icon_(new QSystemTrayIcon(icon, this)),
      popupMenu_(popupMenu),
      hostReportsDoubleClicks_(hostReportsDoubleClicks) {
  // The first item is the one a double click runs, so it is drawn as the default.
  if (!popupMenu_->actions().isEmpty()) popupMenu_->setDefaultAction(popupMenu_->actions().first());
  icon_->setContextMenu(popupMenu_);
  connect(icon_, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) { Activated(reason); });
  icon_->show();
}

void TTrayIcon::Activated(int reason) {
  // Without double clicks, "activate" is the only way back to the window without the menu.
  const QSystemTrayIcon::ActivationReason runsFirstItem =
      hostReportsDoubleClicks_ ? QSystemTrayIcon::DoubleClick : QSystemTrayIcon::Trigger;
  if (reason != runsFirstItem || !popupMenu_) return;
  if (QAction* first = popupMenu_->defaultAction()) first->trigger();
}
