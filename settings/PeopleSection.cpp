#include "settings/PeopleSection.h"

#include <QByteArray>
#include <algorithm>

#include "model/TextControls.h"
#include "settings/IniText.h"

namespace {

constexpr QByteArrayView kKeyPrefix = "Person";
constexpr int kLongestKeyNumber = 9;   // digits: any number a 32-bit key may carry
constexpr int kLongestDayNumber = 10;  // digits of a 32-bit day number

// A surrogate pair is one character.
qsizetype CharacterCount(const QString& text) {
  qsizetype count = text.size();
  for (qsizetype i = 1; i < text.size(); ++i) {
    if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) --count;
  }
  return count;
}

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

QByteArray PersonLine(int64_t key, const Person& person, IniFileText::Encoding encoding) {
  return kKeyPrefix.toByteArray() + QByteArray::number(key) + '=' +
         QByteArray::number(person.BirthDay) + ',' + IniTextBytes(person.Name, encoding) + "\r\n";
}

// The people to set, in their order: those of `after` that `before` does not hold as they are.
std::vector<Person> PeopleToSet(const std::vector<Person>& before,
                                const std::vector<Person>& after) {
  std::vector<Person> set;
  for (const Person& person : after) {
    if (std::find(before.begin(), before.end(), person) == before.end()) set.push_back(person);
  }
  return set;
}

bool Named(const std::vector<Person>& people, const QString& name) {
  return std::any_of(people.begin(), people.end(),
                     [&](const Person& person) { return person.Name == name; });
}

// The smallest key above every Person key of the section, or, past the digits a key may have,
// the smallest that none has.
int64_t UnusedKey(std::vector<int64_t> keys) {
  constexpr int64_t kLargestKey = 999999999;
  const int64_t largest = keys.empty() ? 0 : *std::max_element(keys.begin(), keys.end());
  if (largest < kLargestKey) return largest + 1;
  std::sort(keys.begin(), keys.end());
  int64_t free = 1;
  for (int64_t key : keys) {
    if (key == free) ++free;
  }
  return free;
}

}  // namespace

std::optional<QString> PersonName(const QString& typed) {
  const QString name = typed.trimmed();
  if (name.isEmpty() || CharacterCount(name) > kLongestPersonName) return std::nullopt;
  if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n'))) return std::nullopt;
  return name;
}

bool HoldsControls(const QString& name) {
  return std::any_of(name.begin(), name.end(),
                     [](QChar unit) { return IsControlOrBidi(unit.unicode()); });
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

bool IniMergePeople(IniFileText& file, const std::vector<Person>& before,
                    const std::vector<Person>& after, DayRange days) {
  std::vector<Person> toSet = PeopleToSet(before, after);
  std::vector<QString> toRemove;
  for (const Person& person : before) {
    if (!Named(after, person.Name)) toRemove.push_back(person.Name);
  }
  if (toSet.empty() && toRemove.empty()) return false;
  QByteArray& text = file.text;
  const auto body = IniSectionBody(text, kPeopleSection);
  if (!body) {
    if (toSet.empty()) return false;
    QByteArray lines;
    for (size_t i = 0; i < toSet.size(); ++i)
      lines += PersonLine(int64_t(i) + 1, toSet[i], file.encoding);
    if (!text.isEmpty() && !IsLineEnd(text.back())) text += "\r\n";
    text += '[' + kPeopleSection.toByteArray() + "]\r\n" + lines;
    return true;
  }
  // The section's lines in their order, each kept, rewritten or dropped; the new entries after
  // the last one that is filled.
  QByteArray kept;
  qsizetype filledEnd = 0;
  bool lastEnded = IsLineEnd(text[body->first - 1]);  // the header's own line end
  std::vector<int64_t> keys;
  std::vector<int64_t> goodKeys;
  std::vector<QString> goodNames;
  std::vector<QString> done;  // names set, whose other entries go
  for (LineCursor line(text, body->first, body->second); !line.AtEnd();) {
    const char* start = line.Position();
    LineCursor entry = line;
    const std::optional<int32_t> key = ReadPersonKey(entry);
    const std::optional<Person> person =
        key ? ReadPerson(entry, file.encoding, days) : std::nullopt;
    const QByteArrayView content = line.RestOfLine();
    line.NextLine();
    QByteArray whole = QByteArrayView(start, line.Position()).toByteArray();
    if (key) keys.push_back(*key);
    // Good as IniReadPeople takes it: the first of its key and of its name.
    const bool good =
        person && std::find(goodKeys.begin(), goodKeys.end(), *key) == goodKeys.end() &&
        std::find(goodNames.begin(), goodNames.end(), person->Name) == goodNames.end();
    if (good) {
      goodKeys.push_back(*key);
      goodNames.push_back(person->Name);
    }
    // Any entry of a name removed or set goes, lest it come back as the first of its name.
    const auto set =
        !person ? toSet.end() : std::find_if(toSet.begin(), toSet.end(), [&](const Person& p) {
          return p.Name == person->Name;
        });
    if (person &&
        (std::find(done.begin(), done.end(), person->Name) != done.end() || set != toSet.end() ||
         std::find(toRemove.begin(), toRemove.end(), person->Name) != toRemove.end())) {
      if (!good || set == toSet.end()) continue;
      whole = PersonLine(*key, *set, file.encoding);
      done.push_back(set->Name);
      toSet.erase(set);
    }
    kept += whole;
    if (!IniTrimmed(content).isEmpty()) {
      filledEnd = kept.size();
      lastEnded = whole.endsWith('\n') || whole.endsWith('\r');
    }
  }
  QByteArray lines;
  for (const Person& person : toSet) {
    const int64_t key = UnusedKey(keys);
    keys.push_back(key);
    lines += PersonLine(key, person, file.encoding);
  }
  if (!lines.isEmpty())
    kept.insert(filledEnd, (lastEnded ? QByteArray() : QByteArray("\r\n")) + lines);
  const qsizetype length = body->second - body->first;
  if (QByteArrayView(text).sliced(body->first, length) == kept) return false;
  text.replace(body->first, length, kept);
  return true;
}
