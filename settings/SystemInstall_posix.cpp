#include "settings/SystemInstall.h"

#include <climits>
#include <cstdlib>

namespace {

std::function<QList<QByteArray>()>& FoldersFunction() {
  static std::function<QList<QByteArray>()> folders;
  return folders;
}

// The program's own folder comes from the kernel with every link resolved; so must these.
QByteArray RealFolder(const QByteArray& folder) {
  char real[PATH_MAX];
  if (!::realpath(folder.constData(), real)) return folder;
  const QByteArray resolved(real);
  return resolved.endsWith('/') ? resolved : resolved + '/';
}

}  // namespace

QList<QByteArray> SystemProgramFolders() {
  if (FoldersFunction()) return FoldersFunction()();
  QList<QByteArray> folders;
#ifdef ONDULOR_SYSTEM_PROGRAM_FOLDERS
  for (const QByteArray& folder : QByteArray(ONDULOR_SYSTEM_PROGRAM_FOLDERS).split(':'))
    if (folder.startsWith('/')) folders.append(RealFolder(folder));
#endif
  return folders;
}

void SetSystemProgramFolders(std::function<QList<QByteArray>()> folders) {
  FoldersFunction() = std::move(folders);
}
