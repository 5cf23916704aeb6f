/*
 * Asks the session bus whether a StatusNotifierItem host is registered and answers the opposite,
 * so a missing bus, watcher or usable reply counts as double clicks being reported.
 */
#include "platform/TrayHost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {

constexpr char kWatcherService[] = "org.kde.StatusNotifierWatcher";
constexpr char kWatcherPath[] = "/StatusNotifierWatcher";

bool StatusNotifierHostRegistered() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kWatcherService)) return false;
  QDBusMessage get = QDBusMessage::createMethodCall(kWatcherService, kWatcherPath,
                                                    "org.freedesktop.DBus.Properties", "Get");
  get << QString(kWatcherService) << QString("IsStatusNotifierHostRegistered");
  // Blocks the caller for up to 2000 ms; a timeout comes back as an error message, which the next
  // test turns into false.
  const QDBusMessage reply = bus.call(get, QDBus::Block, 2000);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
  return reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

}  // namespace

bool TrayHostReportsDoubleClicks() {
  return !StatusNotifierHostRegistered();
}
