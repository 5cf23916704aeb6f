/*
 * Puts a failed write into words and lets callers produce a file's bytes through a QIODevice. The
 * bytes are complete in memory before the system's own WriteWholeFile sees the path.
 */
#include <QBuffer>
#include <cstring>

#include "files/WholeFileWrite.h"

QString WriteOutcome::Reason() const {
  switch (Refusal) {
    case WriteRefusal::NotRegular:
      return QStringLiteral("it is no regular file (a device, a pipe, a socket or a folder)");
    case WriteRefusal::LinkDangles:
      return QStringLiteral("it is a symbolic link to nothing");
    case WriteRefusal::LinkLoops:
      return QStringLiteral("its symbolic links lead round in a circle");
    case WriteRefusal::LinkUnsafe:
      return QStringLiteral(
          "it is a symbolic link that another user made in a folder shared by all");
    case WriteRefusal::NotMade:
      return QStringLiteral("its contents could not be made");
    case WriteRefusal::None:
      break;
  }
  // Without a refusal the errno value explains the failure; strerror's text is in the locale's
  // encoding, hence the conversion.
  return QString::fromLocal8Bit(std::strerror(Error));
}

WriteOutcome WriteWholeFile(const QByteArray& path, const std::function<bool(QIODevice&)>& write) {
  QByteArray bytes;
  QBuffer device(&bytes);
  device.open(QIODevice::WriteOnly);
  // Returning here leaves the path untouched, however much was already gathered.
  if (!write(device)) return {false, WriteRefusal::NotMade, 0};
  device.close();
  return WriteWholeFile(path, bytes);
}
