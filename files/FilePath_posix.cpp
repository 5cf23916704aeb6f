/*
 * Carries file names between bytes and QString so that bytes that are no valid UTF-8 survive.
 * ArgumentText() turns each of them into a lone low surrogate and EncodePath() turns it back, so
 * both have to use the same offset, 0xDC00.
 */
#include "files/FilePath.h"

#include <QFile>
#include <cstring>

namespace {

// The lone surrogates that stand for bytes of a name that are no UTF-8.
constexpr char16_t kFirstByteSurrogate = 0xDC80;
constexpr char16_t kLastByteSurrogate = 0xDCFF;

// The length of the UTF-8 sequence that starts at bytes[at], 0 when none valid starts there:
// no overlong forms, no surrogates, nothing beyond U+10FFFF.
int Utf8SequenceLength(const unsigned char* bytes, size_t size, size_t at, char32_t& decoded) {
  const unsigned char lead = bytes[at];
  // Leads 0xC0 and 0xC1 could only begin overlong forms, and those above 0xF4 lie beyond U+10FFFF.
  const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                     : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                    : 0;
  if (length == 0 || at + size_t(length) > size) return 0;
  // The mask keeps the lead's payload bits. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
  char32_t c = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const unsigned char next = bytes[at + size_t(k)];
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  if (length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) return 0;
  if (length == 4 && (c < 0x10000 || c > 0x10FFFF)) return 0;
  decoded = c;
  return length;
}

}  // namespace

QByteArray EncodePath(const QString& path) {
  QByteArray bytes;
  bytes.reserve(path.size());
  qsizetype textStart = 0;
  for (qsizetype i = 0; i < path.size(); ++i) {
    const char16_t c = path[i].unicode();
    // After a high surrogate this unit is half of an ordinary character: U+1F480 is D83D DC80, and
    // its second half must not become a byte.
    const bool pairEnd = i > 0 && path[i - 1].isHighSurrogate();
    if (c < kFirstByteSurrogate || c > kLastByteSurrogate || pairEnd) continue;
    bytes += QStringView(path).sliced(textStart, i - textStart).toUtf8();
    // 0xDCE9 gives back the byte 0xE9.
    bytes += char(c - 0xDC00);
    textStart = i + 1;
  }
  bytes += QStringView(path).sliced(textStart).toUtf8();
  return bytes;
}

QString ArgumentText(const char* argument) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(argument);
  const size_t size = std::strlen(argument);
  QString text;
  text.reserve(qsizetype(size));
  for (size_t at = 0; at < size;) {
    char32_t c = bytes[at];
    const int length = c < 0x80 ? 1 : Utf8SequenceLength(bytes, size, at, c);
    if (length == 0) {
      // Takes one byte only, since the next may begin a valid character.
      text += QChar(char16_t(0xDC00 + bytes[at++]));
      continue;
    }
    text += QStringView(QChar::fromUcs4(c));
    at += size_t(length);
  }
  return text;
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
