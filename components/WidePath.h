#pragma once

#include <QByteArray>
#include <QString>
#include <string>

// Windows names files in UTF-16; our paths are UTF-8 bytes everywhere else.
inline std::wstring WidePath(const QByteArray& path) {
  return QString::fromUtf8(path).toStdWString();
}
