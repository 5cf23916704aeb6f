/*
 * The result is openUrl's own: a request accepted, not a file shown.
 */
#include <QDesktopServices>

#include "files/FilePath.h"
#include "platform/TextFileViewer.h"

bool ShowTextFile(const QByteArray& path) {
  return QDesktopServices::openUrl(FileUrl(path));
}
