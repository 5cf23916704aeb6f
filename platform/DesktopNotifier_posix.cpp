/*
 * Sends a notification over the session bus without waiting for the answer. NotifyService checks
 * that the service runs or can be started, subscribes to its signals, then posts the call. The
 * reply comes later through the event loop and either records the new id in sent_ or shows the
 * balloon.
 */
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QVariantMap>

#include "platform/DesktopNotifier.h"

namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kPath[] = "/org/freedesktop/Notifications";
constexpr char kInterface[] = "org.freedesktop.Notifications";

// Running, or started by the bus at the first call.
bool ServiceAvailable(QDBusConnection& bus) {
  if (!bus.isConnected()) return false;
  QDBusConnectionInterface* names = bus.interface();
  if (names->isServiceRegistered(kService)) return true;
  const QDBusReply<QStringList> activatable = names->activatableServiceNames();
  return activatable.isValid() && activatable.value().contains(kService);
}

}  // namespace

bool DesktopNotifier::NotifyService(const QString& text, const QString& showLabel, int key) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!ServiceAvailable(bus)) return false;
  if (!listening_) {
    // Signals from the service's owner alone: the bus checks the sender for us.
    listening_ = bus.connect(kService, kPath, kInterface, "ActionInvoked", this,
                             SLOT(ActionInvoked(uint, QString))) &&
                 bus.connect(kService, kPath, kInterface, "NotificationClosed", this,
                             SLOT(NotificationClosed(uint, uint)));
  }
  QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
  const QVariantMap hints{{QStringLiteral("desktop-entry"), sender_.AppId}};
  // Id 0 asks for a new notification instead of replacing one, "show" is the action key that
  // ActionInvoked compares, and -1 leaves the expiry time to the service.
  notify << sender_.AppName << uint(0) << sender_.AppId << text << QString()
         << QStringList{QStringLiteral("show"), showLabel} << hints << int(-1);
  // Watcher and connection both belong to this object, so the lambda cannot run after it is
  // destroyed.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, text, key](QDBusPendingCallWatcher* call) {
            const QDBusPendingReply<uint> reply = *call;
            call->deleteLater();
            if (reply.isError())
              ShowBalloon(text, key);
            else
              sent_.insert(reply.value(), key);
          });
  // True means only that the call was posted; if it fails, the lambda shows the balloon, so Notify
  // must not.
  return true;
}
