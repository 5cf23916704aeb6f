#include "files/ProgramFolder.h"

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

void SetProgramFolder(std::function<QByteArray()> folder) {
  FolderFunction() = std::move(folder);
}
