/*
 * Keeps names as UTF-8 bytes and passes through QString for the other forms.
 */
#include "files/FilePath.h"

#include <algorithm>

QByteArray EncodePath(const QString& path) {
  return path.toUtf8();
}

QString DecodePath(const QByteArray& path) {
  return QString::fromUtf8(path);
}

QString ArgumentText(const char* argument) {
  // Arguments are read in the local 8-bit encoding, not as UTF-8.
  return QString::fromLocal8Bit(argument);
}

QUrl FileUrl(const QByteArray& path) {
  return QUrl::fromLocalFile(DecodePath(path));
}

std::wstring WidePath(const QByteArray& path) {
  return DecodePath(path).toStdWString();
}

qsizetype LastSeparator(const QByteArray& path) {
  // A missing separator gives -1, which loses to any position found.
  return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
}
