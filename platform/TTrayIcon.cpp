#include "platform/TTrayIcon.h"

#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

// Without a StatusNotifierItem host, Qt falls back to an XEmbed notification area, which only
// X11 has and which Qt watches through a signal of its X11 platform alone; elsewhere it would ask
// for that signal in vain, with a warning at every start, for an icon that could never show.
bool XEmbedAreaPossible() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

}  // namespace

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
  if (QSystemTrayIcon::isSystemTrayAvailable() || XEmbedAreaPossible()) icon_->show();
}

void TTrayIcon::Activated(int reason) {
  // Without double clicks, "activate" is the only way back to the window without the menu.
  const QSystemTrayIcon::ActivationReason runsFirstItem =
      hostReportsDoubleClicks_ ? QSystemTrayIcon::DoubleClick : QSystemTrayIcon::Trigger;
  if (reason != runsFirstItem || !popupMenu_) return;
  if (QAction* first = popupMenu_->defaultAction()) first->trigger();
}
