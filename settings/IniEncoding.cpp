/*
 * Turns a settings file's bytes into text that the line rules can search, and back again. The
 * first two bytes decide: without a UTF-16 mark the bytes pass through as they are, otherwise they
 * are converted unit by unit and the mark is put back on encoding. Values read or set in between
 * work on the converted text, so they have to be converted with the encoding of the same file.
 */
#include "settings/IniEncoding.h"

#include <QStringDecoder>
#include <utility>

#include "settings/IniText.h"

namespace {

using Encoding = IniFileText::Encoding;

constexpr QByteArrayView kLittleEndianMark("\xFF\xFE", 2);
constexpr QByteArrayView kBigEndianMark("\xFE\xFF", 2);

uint16_t UnitAt(const QByteArray& file, qsizetype at, Encoding encoding) {
  const auto first = uint8_t(file[at]), second = uint8_t(file[at + 1]);
  return encoding == Encoding::Utf16LittleEndian ? uint16_t(first | second << 8)
                                                 : uint16_t(first << 8 | second);
}

void AppendUnit(QByteArray& text, uint16_t unit) {
  if (unit < 0x80) {
    text += char(unit);
  } else if (unit < 0x800) {
    text += char(0xC0 | unit >> 6);
    text += char(0x80 | (unit & 0x3F));
  } else {
    // The unit 0x20AC becomes E2 82 AC. Surrogates come here one at a time, so a pair takes six
    // bytes, which strict UTF-8 does not allow.
    text += char(0xE0 | unit >> 12);
    text += char(0x80 | (unit >> 6 & 0x3F));
    text += char(0x80 | (unit & 0x3F));
  }
}

void AppendEncodedUnit(QByteArray& file, uint16_t unit, Encoding encoding) {
  const char high = char(unit >> 8), low = char(unit & 0xFF);
  if (encoding == Encoding::Utf16LittleEndian) {
    file += low;
    file += high;
  } else {
    file += high;
    file += low;
  }
}

// The unit whose bytes start at text[at], and where the next one starts.
uint16_t NextUnit(QByteArrayView text, qsizetype& at) {
  const auto lead = uint8_t(text[at++]);
  // A sequence cut short by the end of the text reads its missing bytes as 0 rather than running
  // past the end.
  const auto continuation = [&] { return at < text.size() ? uint8_t(text[at++]) & 0x3F : 0; };
  if (lead < 0xC0) return lead;
  if (lead < 0xE0) return uint16_t((lead & 0x1F) << 6 | continuation());
  // Read on its own first: the operands of | have no fixed order of evaluation, and each call
  // moves `at`.
  const int middle = continuation();
  return uint16_t((lead & 0x0F) << 12 | middle << 6 | continuation());
}

}  // namespace

IniFileText DecodeIniFile(const QByteArray& file) {
  Encoding encoding = Encoding::Bytes;
  if (file.startsWith(kLittleEndianMark))
    encoding = Encoding::Utf16LittleEndian;
  else if (file.startsWith(kBigEndianMark))
    encoding = Encoding::Utf16BigEndian;
  if (encoding == Encoding::Bytes) return {encoding, file, {}};

  IniFileText decoded{encoding, {}, {}};
  // A file of 7 bytes gives 6 here: the mark, the units at 2 and 4, and byte 6 left over for
  // oddByte.
  const qsizetype end = file.size() - file.size() % 2;
  decoded.text.reserve(end / 2);
  for (qsizetype at = 2; at < end; at += 2)
    AppendUnit(decoded.text, UnitAt(file, at, encoding));
  if (end < file.size()) decoded.oddByte = file.sliced(end);
  return decoded;
}

IniFileText DecodeIniFile(QByteArray&& file) {
  if (file.startsWith(kLittleEndianMark) || file.startsWith(kBigEndianMark))
    return DecodeIniFile(std::as_const(file));
  return {Encoding::Bytes, std::move(file), {}};
}

QByteArray EncodeIniFile(const IniFileText& file) {
  if (file.encoding == Encoding::Bytes) return file.text;
  QByteArray encoded;
  // An upper bound: a unit takes at least one byte of text and gives two in the file.
  encoded.reserve(2 + file.text.size() * 2 + file.oddByte.size());
  encoded += file.encoding == Encoding::Utf16LittleEndian ? kLittleEndianMark : kBigEndianMark;
  for (qsizetype at = 0; at < file.text.size();)
    AppendEncodedUnit(encoded, NextUnit(file.text, at), file.encoding);
  return encoded + file.oddByte;
}

QByteArray IniTextBytes(const QString& text, Encoding encoding) {
  if (encoding == Encoding::Bytes) return text.toUtf8();
  QByteArray bytes;
  for (QChar unit : text)
    AppendUnit(bytes, unit.unicode());
  return bytes;
}

QString IniTextString(QByteArrayView bytes, Encoding encoding) {
  if (encoding == Encoding::Bytes) {
    // A U+FEFF that begins a value is a character of it, as anywhere else in the value: a file's
    // byte order mark is never inside a value. Read as a mark, it would be lost on writing back.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
  }
  // Not through the UTF-8 decoder, which would replace the three bytes of a surrogate as invalid.
  QString text;
  for (qsizetype at = 0; at < bytes.size();)
    text += QChar(NextUnit(bytes, at));
  return text;
}

std::optional<QString> IniReadText(const IniFileText& file, QByteArrayView section,
                                   QByteArrayView key) {
  const std::optional<QByteArray> value = IniReadValue(file.text, section, key);
  if (!value) return std::nullopt;
  return IniTextString(*value, file.encoding);
}

bool IniSetText(IniFileText& file, QByteArrayView section, QByteArrayView key,
                const QString& value) {
  QByteArray bytes = IniTextBytes(value, file.encoding);
  // The value "a", quotes included, is stored as ""a"", and reading takes off just the outer pair.
  constexpr QByteArrayView kLostAtTheEnds = "\"' \t";
  if (!bytes.isEmpty() &&
      (kLostAtTheEnds.contains(bytes.front()) || kLostAtTheEnds.contains(bytes.back())))
    bytes = '"' + bytes + '"';
  return IniSetValue(file.text, section, key, bytes);
}
