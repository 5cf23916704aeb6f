/*
 * Gives the folder from the replacement function when one is set, and otherwise the
 * system-specific answer of OwnProgramFolder.
 */
#include "files/ProgramFolder.h"

#include <utility>

namespace {

std::function<QByteArray()>& FolderFunction() {
  static std::function<QByteArray()> folder;
  return folder;
}

}  // namespace

QByteArray ProgramFolder() {
  if (FolderFunction()) return FolderFunction()();
  return OwnProgramFolder();
}

FolderSource SetProgramFolder(FolderSource folder) {
  return std::exchange(FolderFunction(), std::move(folder));
}
