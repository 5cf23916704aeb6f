#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// A settings file's text as the line rules work on it: 8-bit. A file that begins with a UTF-16
// byte order mark is turned into 8-bit text unit by unit, each 16-bit unit written in one to
// three bytes the way UTF-8 writes a character. ASCII stays ASCII for the line rules, and every
// other unit, a lone surrogate too, comes back exactly as it was when the text is encoded again.
struct IniFileText {
  enum class Encoding { Bytes, Utf16LittleEndian, Utf16BigEndian };
  Encoding encoding = Encoding::Bytes;
  QByteArray text;     // without the UTF-16 byte order mark
  QByteArray oddByte;  // the last byte of a UTF-16 file of odd length, kept at its end
};

IniFileText DecodeIniFile(const QByteArray& file);
// The same, taking over an 8-bit file's bytes rather than copying them.
IniFileText DecodeIniFile(QByteArray&& file);

// The file's bytes for the text, in the encoding and byte order it was read in; a UTF-16 file
// keeps its byte order mark.
QByteArray EncodeIniFile(const IniFileText& file);

// A text as a settings file's text of that encoding holds it: UTF-8 for an 8-bit file, and for
// a UTF-16 file each 16-bit unit as DecodeIniFile writes it, so that a character beyond 16 bits
// goes back into the file as the two units it was. IniTextString reads it back.
QByteArray IniTextBytes(const QString& text, IniFileText::Encoding encoding);
QString IniTextString(QByteArrayView bytes, IniFileText::Encoding encoding);

// A key's value as text in the file's encoding; nothing when the section or key is missing.
std::optional<QString> IniReadText(const IniFileText& file, QByteArrayView section,
                                   QByteArrayView key);

// Sets a key to a text, quoted whole when it starts or ends with a quote or a blank, which
// reading would otherwise take off; whether any byte changed.
bool IniSetText(IniFileText& file, QByteArrayView section, QByteArrayView key,
                const QString& value);
