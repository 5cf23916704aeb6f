#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QSystemTrayIcon;

// Tells the user something the way the desktop does: through its notification service
// (org.freedesktop.Notifications on the session bus) with a "Show" action, or where none runs,
// in the notification icon's balloon, which a click answers.
class DesktopNotifier : public QObject {
  Q_OBJECT

 public:
  struct Sender {
    QString AppName;  // as the service shows it
    QString AppId;    // the desktop entry's and the icon's name
  };
  DesktopNotifier(Sender sender, QSystemTrayIcon* balloonIcon, QObject* parent = nullptr);

  // `key` comes back through ShowAsked when the user picks the action.
  void Notify(const QString& text, const QString& showLabel, int key);

 signals:
  void ShowAsked(int key);

 private slots:
  void ActionInvoked(uint id, const QString& action);
  void NotificationClosed(uint id, uint reason);

 private:
  // Whether the service took it; the system's half (DesktopNotifier_posix.cpp).
  bool NotifyService(const QString& text, const QString& showLabel, int key);
  void ShowBalloon(const QString& text, int key);

  Sender sender_;
  QPointer<QSystemTrayIcon> balloonIcon_;
  int balloonKey_ = -1;
  QHash<uint, int> sent_;  // the service's ids of our notifications still shown, and their keys
  bool listening_ = false;
};
