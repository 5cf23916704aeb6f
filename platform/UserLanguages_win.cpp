#include <QLocale>

#include "platform/UserLanguages.h"

// Qt asks the system for the user's preferred display languages, in their order.
QStringList UserLanguages() {
  return QLocale::system().uiLanguages();
}
