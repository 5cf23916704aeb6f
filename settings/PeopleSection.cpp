#include "settings/PeopleSection.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

#include "settings/IniText.h"

namespace {

constexpr QByteArrayView kKeyPrefix = "Person";
constexpr qsizetype kLongestKeyNumber = 9;  // digits: any number a 32-bit key may carry

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

QByteArrayView Trimmed(QByteArrayView text) {
  while (!text.empty() && IsBlank(text.front()))
    text = text.sliced(1);
  while (!text.empty() && IsBlank(text.back()))
    text.chop(1);
  return text;
}

// One line of a section: its text without the line end, and where the next line begins.
struct SectionLine {
  QByteArrayView content;
  qsizetype next;
};

// Found with the library's byte search, which a hostile section of millions of lines needs.
SectionLine LineAt(const QByteArray& text, qsizetype at, qsizetype end) {
  const char* data = text.constData();
  const auto* lineFeed = static_cast<const char*>(std::memchr(data + at, '\n', size_t(end - at)));
  const qsizetype feed = lineFeed ? lineFeed - data : end;
  const auto* carriageReturn =
      static_cast<const char*>(std::memchr(data + at, '\r', size_t(feed - at)));
  const qsizetype contentEnd = carriageReturn ? carriageReturn - data : feed;
  qsizetype next = contentEnd;
  if (next < end && text[next] == '\r') ++next;
  if (next < end && text[next] == '\n') ++next;
  return {QByteArrayView(text).sliced(at, contentEnd - at), next};
}

// The number of a "Person<number>" key line, or nothing for any other line.
std::optional<int32_t> PersonKey(QByteArrayView content, QByteArrayView* value = nullptr) {
  const qsizetype equals = content.indexOf('=');
  if (equals < 0) return std::nullopt;
  const QByteArrayView key = Trimmed(content.first(equals));
  if (key.size() <= kKeyPrefix.size() || key.size() > kKeyPrefix.size() + kLongestKeyNumber)
    return std::nullopt;
  for (qsizetype i = 0; i < kKeyPrefix.size(); ++i) {
    if ((key[i] | 0x20) != (kKeyPrefix[i] | 0x20)) return std::nullopt;  // ASCII, any case
  }
  int32_t number = 0;
  for (char c : key.sliced(kKeyPrefix.size())) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (value) *value = Trimmed(content.sliced(equals + 1));
  return number;
}

std::optional<Person> ParsePerson(QByteArrayView value, IniFileText::Encoding encoding,
                                  DayRange days) {
  const qsizetype comma = value.indexOf(',');
  if (comma < 0) return std::nullopt;
  const std::optional<int32_t> day = IniParseInteger(Trimmed(value.first(comma)));
  if (!day || *day < days.First || *day > days.Last) return std::nullopt;
  const std::optional<QString> name = PersonName(IniTextString(value.sliced(comma + 1), encoding));
  if (!name) return std::nullopt;
  return Person{*day, *name};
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
  for (qsizetype at = body->first; at < body->second && qsizetype(people.size()) < kMostPeople;) {
    const SectionLine line = LineAt(file.text, at, body->second);
    at = line.next;
    QByteArrayView value;
    const std::optional<int32_t> key = PersonKey(Trimmed(line.content), &value);
    if (!key || std::find(keys.begin(), keys.end(), *key) != keys.end()) continue;
    const std::optional<Person> person = ParsePerson(value, file.encoding, days);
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
  for (qsizetype at = body->first; at < body->second;) {
    const SectionLine line = LineAt(text, at, body->second);
    const QByteArrayView whole = QByteArrayView(text).sliced(at, line.next - at);
    at = line.next;
    if (PersonKey(Trimmed(line.content))) continue;
    kept += whole;
    if (!Trimmed(line.content).isEmpty()) {
      filledEnd = kept.size();
      lastEnded = whole.size() > line.content.size();
    }
  }
  if (!lines.isEmpty())
    kept.insert(filledEnd, (lastEnded ? QByteArray() : QByteArray("\r\n")) + lines);
  const qsizetype length = body->second - body->first;
  if (QByteArrayView(text).sliced(body->first, length) == kept) return false;
  text.replace(body->first, length, kept);
  return true;
}
