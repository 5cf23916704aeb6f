#include "components/ProgramFolder.h"

#include <QCoreApplication>

namespace {

std::function<QString()>& FolderFunction() {
  static std::function<QString()> folder;
  return folder;
}

}  // namespace

QString ProgramFolder() {
  if (FolderFunction()) return FolderFunction()();
  return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

void SetProgramFolder(std::function<QString()> folder) {
  FolderFunction() = std::move(folder);
}
