/*
 * Opens the stored address through Qt's desktop services.
 */
#include "platform/TGoToWeb.h"

#include <QDesktopServices>
#include <QUrl>

bool TGoToWeb::OpenUrl() const {
  return QDesktopServices::openUrl(QUrl(Url));
}
