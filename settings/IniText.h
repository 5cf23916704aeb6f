#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <optional>
#include <utility>

// The rules of an initialisation file, over its raw bytes. Section and key names match ignoring
// case and the blanks around them; lines whose first non-blank character is ";" are comments; a
// UTF-8 byte order mark at the start is skipped for matching. CR LF, LF and CR each end a line.
// Duplicates: the first section of a name and, in it, the first key of a name win.

bool IniHasSection(const QByteArray& text, QByteArrayView section);

// The text without the blanks, spaces and tabs, around it.
QByteArrayView IniTrimmed(QByteArrayView text);

// Where the lines of a section lie: from the byte after its header's line end up to the next
// section's header or the end of the text.
std::optional<std::pair<qsizetype, qsizetype>> IniSectionBody(const QByteArray& text,
                                                              QByteArrayView section);

// Where the line of a key lies: its first byte and the byte after its line end.
using LineRange = std::pair<qsizetype, qsizetype>;
std::optional<LineRange> IniKeyLine(const QByteArray& text, QByteArrayView section,
                                    QByteArrayView key);

// The value of a key: the text after the first "=", without the blanks around it and without
// one pair of enclosing double or single quotes. Nothing when the section or key is missing.
std::optional<QByteArray> IniReadValue(const QByteArray& text, QByteArrayView section,
                                       QByteArrayView key);

// Sets the key in the text itself, so that a large file is not copied: its line rewritten in
// place, or a new line after the last non-blank line of the section, or the section added at the
// end. Our lines end in CR LF; every other byte stays as it was. Whether any byte changed.
bool IniSetValue(QByteArray& text, QByteArrayView section, QByteArrayView key,
                 QByteArrayView value);

// The key's value as IniParseInteger reads it, or the default when it is missing or no number.
int32_t IniReadInteger(const QByteArray& text, QByteArrayView section, QByteArrayView key,
                       int32_t defaultValue);

// A value as a 32-bit integer: "0x" and hexadecimal digits (when longer than two characters),
// or optional leading blanks then an optional sign and decimal digits, or "$" and hexadecimal
// digits. Hexadecimal gives the 32-bit pattern of up to 8 significant digits. Nothing for
// anything else or a decimal number outside 32 bits.
std::optional<int32_t> IniParseInteger(QByteArrayView value);
