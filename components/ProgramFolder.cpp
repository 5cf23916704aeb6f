#include "components/ProgramFolder.h"

#include <QCoreApplication>

#include "components/FilePath.h"

#ifdef Q_OS_LINUX
#include <unistd.h>
#include <climits>
#endif

namespace {

std::function<QByteArray()>& FolderFunction() {
  static std::function<QByteArray()> folder;
  return folder;
}

// Qt hands the program's path over as text, which loses bytes that are not valid UTF-8; the
// kernel's link to the program file keeps them. Windows' names are text already.
QByteArray OwnFolder() {
#ifdef Q_OS_LINUX
  char path[PATH_MAX];
  const ssize_t size = ::readlink("/proc/self/exe", path, sizeof path);
  if (size > 0 && size < ssize_t(sizeof path)) {
    const QByteArray file(path, size);
    return file.first(file.lastIndexOf('/') + 1);
  }
#endif
  return EncodePath(QCoreApplication::applicationDirPath()) + '/';
}

}  // namespace

QByteArray ProgramFolder() {
  if (FolderFunction()) return FolderFunction()();
  return OwnFolder();
}

void SetProgramFolder(std::function<QByteArray()> folder) {
  FolderFunction() = std::move(folder);
}
