#include <unistd.h>

#include <QByteArray>

#include "files/ProgramFolder.h"

// The kernel's link to the program file keeps every byte of its path, which Qt's text would not,
// and names it however long it is. Without it the folder is unknown: Qt's guess for a path it
// could not read is the root or the current folder, neither of them the program's.
QByteArray OwnProgramFolder() {
  constexpr qsizetype kLongestPath = qsizetype(1) << 20;
  for (qsizetype room = 4096; room <= kLongestPath; room *= 2) {
    QByteArray file(room, Qt::Uninitialized);
    const ssize_t size = ::readlink("/proc/self/exe", file.data(), size_t(room));
    if (size <= 0) return QByteArray();
    if (size < room) {
      file.truncate(size);
      return file.first(file.lastIndexOf('/') + 1);
    }
  }
  return QByteArray();
}
