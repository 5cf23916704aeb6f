#include <QCoreApplication>

#include "files/FilePath.h"
#include "files/ProgramFolder.h"

// Windows' names are text already, so Qt's path of the program file loses nothing.
QByteArray OwnProgramFolder() {
  return EncodePath(QCoreApplication::applicationDirPath()) + '/';
}
