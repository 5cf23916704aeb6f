#include "platform/DesktopNotifier.h"

// Windows shows the notification icon's balloon as a notification of its own.
bool DesktopNotifier::NotifyService(const QString&, const QString&, int) {
  return false;
}
