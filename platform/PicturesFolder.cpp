#include "platform/PicturesFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Qt asks Windows for FOLDERID_Pictures and reads the XDG user directories elsewhere.
QString PicturesFolder() {
  QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
  return QDir::homePath();
}
