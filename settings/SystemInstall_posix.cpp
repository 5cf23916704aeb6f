/*
 * Answers from the replacement function while one is set, otherwise from the build's
 * colon-separated list, with links resolved anew at each call.
 */
#include "settings/SystemInstall.h"

#include <climits>
#include <cstdlib>
#include <utility>

namespace {

SystemFolderSource& FoldersFunction() {
  static SystemFolderSource folders;
  return folders;
}

// The program's own folder comes from the kernel with every link resolved; so must these.
QByteArray RealFolder(const QByteArray& folder) {
  char real[PATH_MAX];
  if (!::realpath(folder.constData(), real)) return folder;
  const QByteArray resolved(real);
  // realpath drops the trailing slash, which FindSettingsPlace needs as it compares whole strings;
  // only the root "/" still ends in one.
  return resolved.endsWith('/') ? resolved : resolved + '/';
}

}  // namespace

QList<QByteArray> SystemProgramFolders() {
  if (FoldersFunction()) return FoldersFunction()();
  // Stays empty when the build names no folders: no program then counts as the system's.
  QList<QByteArray> folders;
#ifdef ONDULOR_SYSTEM_PROGRAM_FOLDERS
  for (const QByteArray& folder : QByteArray(ONDULOR_SYSTEM_PROGRAM_FOLDERS).split(':'))
    if (folder.startsWith('/')) folders.append(RealFolder(folder));
#endif
  return folders;
}

SystemFolderSource SetSystemProgramFolders(SystemFolderSource folders) {
  return std::exchange(FoldersFunction(), std::move(folders));
}
