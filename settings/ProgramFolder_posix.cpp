#include <unistd.h>

#include <QCoreApplication>
#include <climits>

#include "settings/FilePath.h"
#include "settings/ProgramFolder.h"

// Qt hands the program's path over as text, which loses bytes that are not valid UTF-8; the
// kernel's link to the program file keeps them.
QByteArray OwnProgramFolder() {
  char path[PATH_MAX];
  const ssize_t size = ::readlink("/proc/self/exe", path, sizeof path);
  if (size > 0 && size < ssize_t(sizeof path)) {
    const QByteArray file(path, size);
    return file.first(file.lastIndexOf('/') + 1);
  }
  return EncodePath(QCoreApplication::applicationDirPath()) + '/';
}
