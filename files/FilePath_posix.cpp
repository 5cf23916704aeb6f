#include "files/FilePath.h"

#include <QFile>

QByteArray EncodePath(const QString& path) {
  return QFile::encodeName(path);
}

QString DecodePath(const QByteArray& path) {
  return QFile::decodeName(path);
}

QUrl FileUrl(const QByteArray& path) {
  return QUrl::fromEncoded("file://" + path.toPercentEncoding("/"));
}

qsizetype LastSeparator(const QByteArray& path) {
  return path.lastIndexOf('/');
}
