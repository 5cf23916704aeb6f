#include <QCoreApplication>

#include "settings/FilePath.h"
#include "settings/ProgramFolder.h"

// Windows' names are text already, so Qt's path of the program file loses nothing.
QByteArray OwnProgramFolder() {
  return EncodePath(QCoreApplication::applicationDirPath()) + '/';
}
