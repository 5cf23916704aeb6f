#include "settings/IniText.h"

#include <optional>

namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

struct Line {
  qsizetype start;       // first byte that counts for matching
  qsizetype contentEnd;  // where its line end begins
  qsizetype end;         // after its line end
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

QByteArrayView Trimmed(QByteArrayView text) {
  qsizetype first = 0, last = text.size();
  while (first < last && IsBlank(text[first]))
    ++first;
  while (last > first && IsBlank(text[last - 1]))
    --last;
  return text.sliced(first, last - first);
}

bool SameName(QByteArrayView a, QByteArrayView b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where the first line begins: after a byte order mark, which belongs to no line.
qsizetype FirstLineStart(const QByteArray& text) {
  return text.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

// The line that holds the byte at `at`. The text is searched for the one character a line of
// interest must hold, and only such lines are looked at whole, so that the time stays in
// proportion to the file's bytes however its lines fall.
Line LineAround(const QByteArray& text, qsizetype at) {
  const qsizetype first = FirstLineStart(text);
  qsizetype start = at;
  while (start > first && !IsLineEnd(text[start - 1]))
    --start;
  qsizetype contentEnd = at;
  while (contentEnd < text.size() && !IsLineEnd(text[contentEnd]))
    ++contentEnd;
  qsizetype end = contentEnd;
  if (end < text.size() && text[end] == '\r') ++end;
  if (end < text.size() && text[end] == '\n') ++end;
  return {start, contentEnd, end};
}

QByteArrayView Content(const QByteArray& text, const Line& line) {
  return QByteArrayView(text).sliced(line.start, line.contentEnd - line.start);
}

// Whether only blanks stand between the line's start and `at`.
bool FirstOnLine(const QByteArray& text, const Line& line, qsizetype at) {
  for (qsizetype i = line.start; i < at; ++i)
    if (!IsBlank(text[i])) return false;
  return true;
}

// The next line at or after `from` and before `to` whose first non-blank character is `mark`.
std::optional<Line> NextLineStartingWith(const QByteArray& text, char mark, qsizetype from,
                                         qsizetype to) {
  while (from < to) {
    const qsizetype at = text.indexOf(mark, from);
    if (at < 0 || at >= to) return std::nullopt;
    const Line line = LineAround(text, at);
    if (FirstOnLine(text, line, at)) return line;
    from = line.end;
  }
  return std::nullopt;
}

// The name of a section line: its first non-blank character is "[".
QByteArrayView SectionName(QByteArrayView content) {
  const QByteArrayView inside = Trimmed(content).sliced(1);
  const qsizetype close = inside.indexOf(']');
  return Trimmed(close < 0 ? inside : inside.first(close));
}

struct SectionLines {
  Line header;
  qsizetype end;  // where the next section line begins, or the end of the text
};

std::optional<SectionLines> FindSection(const QByteArray& text, QByteArrayView section) {
  qsizetype from = FirstLineStart(text);
  while (const auto header = NextLineStartingWith(text, '[', from, text.size())) {
    from = header->end;
    if (!SameName(SectionName(Content(text, *header)), Trimmed(section))) continue;
    const auto next = NextLineStartingWith(text, '[', header->end, text.size());
    return SectionLines{*header, next ? next->start : text.size()};
  }
  return std::nullopt;
}

// The first line of the section whose name before its first "=" is the key; comments, whose
// first non-blank character is ";", are no keys.
std::optional<Line> FindKey(const QByteArray& text, const SectionLines& section,
                            QByteArrayView key) {
  qsizetype from = section.header.end;
  while (from < section.end) {
    const qsizetype equals = text.indexOf('=', from);
    if (equals < 0 || equals >= section.end) return std::nullopt;
    const Line line = LineAround(text, equals);
    from = line.end;
    const QByteArrayView name =
        Trimmed(QByteArrayView(text).sliced(line.start, equals - line.start));
    if (name.startsWith(';')) continue;
    if (SameName(name, Trimmed(key))) return line;
  }
  return std::nullopt;
}

std::optional<Line> FindKeyLine(const QByteArray& text, QByteArrayView section,
                                QByteArrayView key) {
  const auto found = FindSection(text, section);
  if (!found) return std::nullopt;
  return FindKey(text, *found, key);
}

// The last line of the section with more than blanks on it: the header when there is none.
Line LastFilledLine(const QByteArray& text, const SectionLines& section) {
  for (qsizetype at = section.end; at > section.header.end; --at) {
    const char c = text[at - 1];
    if (!IsBlank(c) && !IsLineEnd(c)) return LineAround(text, at - 1);
  }
  return section.header;
}

QByteArray KeyLine(QByteArrayView key, QByteArrayView value) {
  return Trimmed(key).toByteArray() + '=' + value.toByteArray() + "\r\n";
}

std::optional<int32_t> ParseHex(QByteArrayView digits) {
  if (digits.empty()) return std::nullopt;
  uint32_t value = 0;
  int significant = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    if (significant > 0 || digit != 0) ++significant;
    if (significant > 8) return std::nullopt;
    value = value << 4 | uint32_t(digit);
  }
  return static_cast<int32_t>(value);
}

std::optional<int32_t> ParseDecimal(QByteArrayView text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text = text.sliced(1);
  }
  if (text.empty()) return std::nullopt;
  constexpr int64_t kLimit = int64_t(INT32_MAX) + 1;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > kLimit) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace

QByteArrayView IniTrimmed(QByteArrayView text) {
  return Trimmed(text);
}

bool IniHasSection(const QByteArray& text, QByteArrayView section) {
  return FindSection(text, section).has_value();
}

std::optional<std::pair<qsizetype, qsizetype>> IniSectionBody(const QByteArray& text,
                                                              QByteArrayView section) {
  const auto found = FindSection(text, section);
  if (!found) return std::nullopt;
  return std::pair{found->header.end, found->end};
}

std::optional<LineRange> IniKeyLine(const QByteArray& text, QByteArrayView section,
                                    QByteArrayView key) {
  const auto line = FindKeyLine(text, section, key);
  if (!line) return std::nullopt;
  // A byte order mark before the first line is not the line's own: it stays where it is.
  return LineRange{line->start, line->end};
}

std::optional<QByteArray> IniReadValue(const QByteArray& text, QByteArrayView section,
                                       QByteArrayView key) {
  const auto line = FindKeyLine(text, section, key);
  if (!line) return std::nullopt;
  const QByteArrayView content = Content(text, *line);
  QByteArrayView value = Trimmed(content.sliced(content.indexOf('=') + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.sliced(1, value.size() - 2);
  return value.toByteArray();
}

int32_t IniReadInteger(const QByteArray& text, QByteArrayView section, QByteArrayView key,
                       int32_t defaultValue) {
  const auto value = IniReadValue(text, section, key);
  if (!value) return defaultValue;
  return IniParseInteger(*value).value_or(defaultValue);
}

bool IniSetValue(QByteArray& text, QByteArrayView section, QByteArrayView key,
                 QByteArrayView value) {
  const QByteArray keyLine = KeyLine(key, value);
  const auto found = FindSection(text, section);
  if (!found) {
    if (!text.isEmpty() && !IsLineEnd(text.back())) text += "\r\n";
    text.append('[').append(Trimmed(section)).append("]\r\n").append(keyLine);
    return true;
  }
  if (const auto line = FindKey(text, *found, key)) {
    if (QByteArrayView(text).sliced(line->start, line->end - line->start) == keyLine) return false;
    text.replace(line->start, line->end - line->start, keyLine);
    return true;
  }
  const Line after = LastFilledLine(text, *found);
  const QByteArray lineEnd = after.end == after.contentEnd ? QByteArray("\r\n") : QByteArray();
  text.insert(after.end, lineEnd + keyLine);
  return true;
}

std::optional<int32_t> IniParseInteger(QByteArrayView value) {
  if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X'))
    return ParseHex(value.sliced(2));
  qsizetype first = 0;
  while (first < value.size() && IsBlank(value[first]))
    ++first;
  value = value.sliced(first);
  if (!value.empty() && value.front() == '$') return ParseHex(value.sliced(1));
  return ParseDecimal(value);
}
