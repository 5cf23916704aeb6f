/*
 * Reads and edits INI text held in memory. SplitLines turns the text into byte offsets;
 * FindSection and then FindKey search those lines, and reading and writing share that search, so
 * both meet the same key. Names match without regard to case or surrounding blanks, and the first
 * match wins. Writing returns a changed copy and leaves the given text alone.
 */
#include "components/IniText.h"

#include <vector>

namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

// Offsets into the text rather than copies, so they hold only as long as the text is unchanged.
// For "a=1\r\n" at the start of a text they are 0, 3 and 5.
struct Line {
  qsizetype start;       // first byte that counts for matching
  qsizetype contentEnd;  // where its line end begins
  qsizetype end;         // after its line end
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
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

// Takes CR LF, a lone CR and a lone LF each as one line end, so a text may mix them. A text that
// ends in a line end yields no empty last line.
std::vector<Line> SplitLines(const QByteArray& text) {
  std::vector<Line> lines;
  // The first line starts after the mark, or its "[" would not be the first character and the
  // section would be missed.
  qsizetype start = text.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
  while (start < text.size()) {
    qsizetype contentEnd = start;
    while (contentEnd < text.size() && text[contentEnd] != '\r' && text[contentEnd] != '\n')
      ++contentEnd;
    qsizetype end = contentEnd;
    if (end < text.size() && text[end] == '\r') ++end;
    if (end < text.size() && text[end] == '\n') ++end;
    lines.push_back({start, contentEnd, end});
    start = end;
  }
  return lines;
}

QByteArrayView Content(const QByteArray& text, const Line& line) {
  return QByteArrayView(text).sliced(line.start, line.contentEnd - line.start);
}

bool IsComment(QByteArrayView content) {
  const QByteArrayView t = Trimmed(content);
  return !t.empty() && t.front() == ';';
}

// The name of a section line; nothing for other lines, comments among them.
std::optional<QByteArrayView> SectionName(QByteArrayView content) {
  const QByteArrayView t = Trimmed(content);
  if (t.empty() || t.front() != '[') return std::nullopt;
  const QByteArrayView inside = t.sliced(1);
  const qsizetype close = inside.indexOf(']');
  // A missing "]" is tolerated: "[Main" names Main. Anything after a "]" is ignored.
  return Trimmed(close < 0 ? inside : inside.first(close));
}

// The name of a key line; nothing for comments, section lines and lines without "=".
std::optional<QByteArrayView> KeyName(QByteArrayView content) {
  // A section line may hold an "=", as in "[a=b]", so it is ruled out before the search for one.
  if (IsComment(content) || SectionName(content)) return std::nullopt;
  const qsizetype equals = content.indexOf('=');
  if (equals < 0) return std::nullopt;
  return Trimmed(content.first(equals));
}

struct SectionLines {
  size_t header;  // index of the section line
  size_t end;     // index of the next section line, or the number of lines
};

std::optional<SectionLines> FindSection(const QByteArray& text, const std::vector<Line>& lines,
                                        QByteArrayView section) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionName(Content(text, lines[i]));
    if (!name || !SameName(*name, Trimmed(section))) continue;
    size_t end = i + 1;
    while (end < lines.size() && !SectionName(Content(text, lines[end])))
      ++end;
    return SectionLines{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> FindKey(const QByteArray& text, const std::vector<Line>& lines,
                              const SectionLines& section, QByteArrayView key) {
  for (size_t i = section.header + 1; i < section.end; ++i) {
    const auto name = KeyName(Content(text, lines[i]));
    if (name && SameName(*name, Trimmed(key))) return i;
  }
  return std::nullopt;
}

std::optional<Line> FindKeyLine(const QByteArray& text, QByteArrayView section,
                                QByteArrayView key) {
  const std::vector<Line> lines = SplitLines(text);
  const auto found = FindSection(text, lines, section);
  if (!found) return std::nullopt;
  const auto index = FindKey(text, lines, *found, key);
  if (!index) return std::nullopt;
  return lines[*index];
}

// Just the key is trimmed; the value is written as given, and the line ends in CR LF whatever the
// text uses elsewhere.
QByteArray KeyLine(QByteArrayView key, QByteArrayView value) {
  return Trimmed(key).toByteArray() + '=' + value.toByteArray() + "\r\n";
}

// Up to eight digits after any leading zeros make a 32-bit pattern, so "FFFFFFFF" gives -1.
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
  // One above INT32_MAX, so that -2147483648 gets through; the same digits without a minus are
  // turned down after the loop.
  constexpr int64_t kLimit = int64_t(INT32_MAX) + 1;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so a long row of digits stops here before the 64-bit value can
    // overflow.
    if (value > kLimit) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace

bool IniHasSection(const QByteArray& text, QByteArrayView section) {
  return FindSection(text, SplitLines(text), section).has_value();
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
  // The key was found by its first "=", so later ones belong to the value: "a=b=c" gives "b=c".
  QByteArrayView value = Trimmed(content.sliced(content.indexOf('=') + 1));
  // One pair of matching quotes comes off after the trimming, so blanks inside them survive. The
  // size check keeps a lone quote from counting as both ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.sliced(1, value.size() - 2);
  return value.toByteArray();
}

QByteArray IniWriteValue(const QByteArray& text, QByteArrayView section, QByteArrayView key,
                         QByteArrayView value) {
  const std::vector<Line> lines = SplitLines(text);
  const QByteArray keyLine = KeyLine(key, value);
  const auto found = FindSection(text, lines, section);
  QByteArray result = text;
  if (!found) {
    if (!result.isEmpty() && !result.endsWith('\r') && !result.endsWith('\n')) result += "\r\n";
    return result + '[' + Trimmed(section).toByteArray() + "]\r\n" + keyLine;
  }
  if (const auto index = FindKey(text, lines, *found, key)) {
    const Line& line = lines[*index];
    return result.replace(line.start, line.end - line.start, keyLine);
  }
  // A new key goes after the section's last line that is not blank, so the blank lines before the
  // next section stay there. An empty section takes it right after its header.
  size_t last = found->header;
  for (size_t i = found->header + 1; i < found->end; ++i) {
    if (!Trimmed(Content(text, lines[i])).empty()) last = i;
  }
  const Line& after = lines[last];
  // The last line of the text may have no line end; the new key then needs one before it.
  const QByteArray lineEnd = after.end == after.contentEnd ? QByteArray("\r\n") : QByteArray();
  return result.insert(after.end, lineEnd + keyLine);
}

std::optional<int32_t> IniParseInteger(QByteArrayView value) {
  // This form counts at the very start only; after blanks, "$" or a decimal number is read. A bare
  // "0x" is too short and fails as a decimal.
  if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X'))
    return ParseHex(value.sliced(2));
  qsizetype first = 0;
  while (first < value.size() && IsBlank(value[first]))
    ++first;
  value = value.sliced(first);
  if (!value.empty() && value.front() == '$') return ParseHex(value.sliced(1));
  return ParseDecimal(value);
}
