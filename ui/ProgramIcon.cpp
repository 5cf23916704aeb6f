#include "ui/ProgramIcon.h"

#include <QPixmap>

// QPixmap keeps what it loads by name in its cache, so every window shares one reading.
QIcon ProgramIcon() {
  return QIcon(QPixmap(QStringLiteral(":/MAINICON"), "XPM"));
}
