#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Paths travel as bytes: the file system's own on POSIX systems, UTF-8 on Windows, where names
// are UTF-16 and the 8-bit code page that Qt would use there cannot hold every name.
QByteArray EncodePath(const QString& path);
QString DecodePath(const QByteArray& path);

// A command-line argument as text that EncodePath turns back into the very same bytes: on POSIX
// systems each byte that is not part of valid UTF-8 becomes a lone surrogate, U+DC80 to U+DCFF,
// which EncodePath writes as that byte again, so that a file named in no valid encoding is still
// the file written.
QString ArgumentText(const char* argument);

// The address of the file at the absolute path, as the desktop is asked to open it. On POSIX
// systems it carries the name's bytes, percent-encoded, so that a name that is not valid text
// still names its file.
QUrl FileUrl(const QByteArray& path);

// Where the last folder separator stands in path, -1 when it has none: '/' everywhere, and on
// Windows '\\' too (elsewhere a backslash is an ordinary letter of a name).
qsizetype LastSeparator(const QByteArray& path);

#ifdef _WIN32
#include <string>

// The name as Windows' own calls take it.
std::wstring WidePath(const QByteArray& path);
#endif
