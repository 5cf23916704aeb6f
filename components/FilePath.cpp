/*
 * Converts paths between QString and bytes: UTF-8 on Windows, where WidePath decodes them again
 * for a wide string, and QFile's own encoding elsewhere.
 */
#include "components/FilePath.h"

#include <QFile>

#ifdef _WIN32

QByteArray EncodePath(const QString& path) {
  return path.toUtf8();
}

QString DecodePath(const QByteArray& path) {
  return QString::fromUtf8(path);
}

std::wstring WidePath(const QByteArray& path) {
  return DecodePath(path).toStdWString();
}

#else

QByteArray EncodePath(const QString& path) {
  return QFile::encodeName(path);
}

QString DecodePath(const QByteArray& path) {
  return QFile::decodeName(path);
}

#endif
