#include "settings/PeopleSection.h"

#include <QByteArray>
#include <algorithm>

#include "settings/IniText.h"

namespace {

constexpr QByteArrayView kKeyPrefix = "Person";
constexpr int kLongestKeyNumber = 9;   // digits: any number a 32-bit key may carry
constexpr int kLongestDayNumber = 10;  // digits of a 32-bit day number

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// Reads a section's lines byte by byte, in one pass: a hostile section of millions of lines
// costs no more than its bytes.
class LineCursor {
 public:
  LineCursor(const QByteArray& text, qsizetype from, qsizetype to)
      : at_(text.constData() + from), end_(text.constData() + to) {}

  bool AtEnd() const { return at_ == end_; }
  const char* Position() const { return at_; }
  bool AtLineEnd() const { return at_ == end_ || IsLineEnd(*at_); }

  void SkipBlanks() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\t'))
      ++at_;
  }
  bool Take(char c) {
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }
  // ASCII letters in any case.
  bool TakeWord(QByteArrayView word) {
    for (char letter : word) {
      if (at_ == end_ || (*at_ | 0x20) != (letter | 0x20)) return false;
      ++at_;
    }
    return true;
  }
  // One to `most` decimal digits.
  std::optional<int64_t> Number(int most) {
    int64_t value = 0;
    int digits = 0;
    for (; at_ != end_ && *at_ >= '0' && *at_ <= '9'; ++at_) {
      if (++digits > most) return std::nullopt;
      value = value * 10 + (*at_ - '0');
    }
    if (digits == 0) return std::nullopt;
    return value;
  }
  // The bytes up to the line end, which the cursor is then at.
  QByteArrayView RestOfLine() {
    const char* from = at_;
    while (!AtLineEnd())
      ++at_;
    return QByteArrayView(from, at_);
  }
  // Past the rest of the line and its line end: CR LF, LF or CR.
  void NextLine() {
    RestOfLine();
    Take('\r');
    Take('\n');
  }

 private:
  const char* at_;
  const char* end_;
};

// "Person<number>=": the key's number, with the cursor after the "=" and the blanks after it.
std::optional<int32_t> ReadPersonKey(LineCursor& line) {
  line.SkipBlanks();
  if (!line.TakeWord(kKeyPrefix)) return std::nullopt;
  const std::optional<int64_t> number = line.Number(kLongestKeyNumber);
  if (!number) return std::nullopt;
  line.SkipBlanks();
  if (!line.Take('=')) return std::nullopt;
  line.SkipBlanks();
  return static_cast<int32_t>(*number);
}

// "<day>,<name>" to the line's end, the day in decimal with an optional sign.
std::optional<Person> ReadPerson(LineCursor& line, IniFileText::Encoding encoding, DayRange days) {
  const bool negative = line.Take('-');
  if (!negative) line.Take('+');
  const std::optional<int64_t> magnitude = line.Number(kLongestDayNumber);
  if (!magnitude) return std::nullopt;
  const int64_t day = negative ? -*magnitude : *magnitude;
  if (day < days.First || day > days.Last) return std::nullopt;
  line.SkipBlanks();
  if (!line.Take(',')) return std::nullopt;
  const std::optional<QString> name = PersonName(IniTextString(line.RestOfLine(), encoding));
  if (!name) return std::nullopt;
  return Person{static_cast<int32_t>(day), *name};
}

QByteArray PeopleLines(const std::vector<Person>& people, IniFileText::Encoding encoding) {
  QByteArray lines;
  for (size_t i = 0; i < people.size(); ++i) {
    lines += kKeyPrefix.toByteArray() + QByteArray::number(qsizetype(i) + 1) + '=' +
             QByteArray::number(people[i].BirthDay) + ',' + IniTextBytes(people[i].Name, encoding) +
             "\r\n";
  }
  return lines;
}

}  // namespace

std::optional<QString> PersonName(const QString& typed) {
  const QString name = typed.trimmed();
  if (name.isEmpty() || name.size() > kLongestPersonName) return std::nullopt;
  if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n'))) return std::nullopt;
  return name;
}

std::vector<Person> IniReadPeople(const IniFileText& file, DayRange days) {
  std::vector<Person> people;
  const auto body = IniSectionBody(file.text, kPeopleSection);
  if (!body) return people;
  std::vector<int32_t> keys;
  for (LineCursor line(file.text, body->first, body->second);
       !line.AtEnd() && qsizetype(people.size()) < kMostPeople; line.NextLine()) {
    const std::optional<int32_t> key = ReadPersonKey(line);
    if (!key || std::find(keys.begin(), keys.end(), *key) != keys.end()) continue;
    const std::optional<Person> person = ReadPerson(line, file.encoding, days);
    if (!person || std::any_of(people.begin(), people.end(),
                               [&](const Person& kept) { return kept.Name == person->Name; }))
      continue;
    keys.push_back(*key);
    people.push_back(*person);
  }
  return people;
}

bool IniSetPeople(IniFileText& file, const std::vector<Person>& people) {
  QByteArray& text = file.text;
  const QByteArray lines = PeopleLines(people, file.encoding);
  const auto body = IniSectionBody(text, kPeopleSection);
  if (!body) {
    if (people.empty()) return false;
    if (!text.isEmpty() && !IsLineEnd(text.back())) text += "\r\n";
    text += '[' + kPeopleSection.toByteArray() + "]\r\n" + lines;
    return true;
  }
  // The section's other lines in their order, the people after the last one that is filled.
  QByteArray kept;
  qsizetype filledEnd = 0;
  bool lastEnded = IsLineEnd(text[body->first - 1]);  // the header's own line end
  for (LineCursor line(text, body->first, body->second); !line.AtEnd();) {
    const char* start = line.Position();
    LineCursor key = line;
    const bool personKey = ReadPersonKey(key).has_value();
    const QByteArrayView content = line.RestOfLine();
    line.NextLine();
    const QByteArrayView whole(start, line.Position());
    if (personKey) continue;
    kept += whole;
    if (!IniTrimmed(content).isEmpty()) {
      filledEnd = kept.size();
      lastEnded = whole.size() > content.size();
    }
  }
  if (!lines.isEmpty())
    kept.insert(filledEnd, (lastEnded ? QByteArray() : QByteArray("\r\n")) + lines);
  const qsizetype length = body->second - body->first;
  if (QByteArrayView(text).sliced(body->first, length) == kept) return false;
  text.replace(body->first, length, kept);
  return true;
}
