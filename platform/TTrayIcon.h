#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>

#include "platform/TrayHost.h"

class QIcon;
class QSystemTrayIcon;

// One icon in the desktop's notification area for as long as this object lives. A right-button
// press opens the pop-up menu at the pointer with its first item drawn as the default; a left
// double click runs that first item, and so does a host's "activate" where the host cannot
// report a double click. Where the desktop has no notification area nothing shows and nothing
// is said.
class TTrayIcon : public QObject {
  Q_OBJECT

 public:
  // Registers the icon at once, with no tooltip, where a notification area can show it now or
  // later (a StatusNotifierItem host, or any X11 desktop, whose area may start after us).
  TTrayIcon(const QIcon& icon, QMenu* popupMenu, QObject* owner,
            bool hostReportsDoubleClicks = TrayHostReportsDoubleClicks());

  QSystemTrayIcon* SystemIcon() const { return icon_; }

 private:
  void Activated(int reason);

  QSystemTrayIcon* icon_;
  QPointer<QMenu> popupMenu_;  // the owner's, which may go first
  bool hostReportsDoubleClicks_;
};
