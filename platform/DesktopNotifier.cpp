/*
 * Offers a message to the notification service and falls back to the icon's balloon when
 * NotifyService returns false. The key comes back through ShowAsked either way: a service action
 * finds it in sent_ by id, a balloon click takes it from balloonKey_.
 */
#include "platform/DesktopNotifier.h"

#include <QSystemTrayIcon>

namespace {

constexpr int kBalloonMilliseconds = 15000;

}  // namespace

DesktopNotifier::DesktopNotifier(Sender sender, QSystemTrayIcon* balloonIcon, QObject* parent)
    : QObject(parent), sender_(std::move(sender)), balloonIcon_(balloonIcon) {
  if (balloonIcon_)
    connect(balloonIcon_, &QSystemTrayIcon::messageClicked, this, [this] {
      if (balloonKey_ >= 0) emit ShowAsked(balloonKey_);
    });
}

void DesktopNotifier::Notify(const QString& text, const QString& showLabel, int key) {
  if (!NotifyService(text, showLabel, key)) ShowBalloon(text, key);
}

void DesktopNotifier::ShowBalloon(const QString& text, int key) {
  // QPointer turns null once the icon is destroyed; the message is then dropped.
  if (!balloonIcon_) return;
  // One key serves the balloon, so a click answers for the latest message.
  balloonKey_ = key;
  balloonIcon_->showMessage(sender_.AppName, text, QSystemTrayIcon::Information,
                            kBalloonMilliseconds);
}

// Only an action on a notification we sent, and still shown, is ours to answer.
void DesktopNotifier::ActionInvoked(uint id, const QString& action) {
  const auto sent = sent_.constFind(id);
  if (sent == sent_.cend() || action != QLatin1String("show")) return;
  emit ShowAsked(sent.value());
}

void DesktopNotifier::NotificationClosed(uint id, uint) {
  sent_.remove(id);
}
