/*
 * Converts names with Qt's file name encoding and finds the last slash, -1 without one.
 */
#include "settings/FilePath.h"

#include <QFile>

QByteArray EncodePath(const QString& path) {
  return QFile::encodeName(path);
}

QString DecodePath(const QByteArray& path) {
  return QFile::decodeName(path);
}

qsizetype LastSeparator(const QByteArray& path) {
  return path.lastIndexOf('/');
}
