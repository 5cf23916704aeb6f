#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/DateRange.h"
#include "settings/IniEncoding.h"

// The people a family keeps, in the settings file's [People] section, one key per person:
// "Person1=27378,Anna Lindqvist", the day number of the birth date, a comma and the name.
struct Person {
  int32_t BirthDay = 0;
  QString Name;
  bool operator==(const Person&) const = default;
};

inline constexpr qsizetype kMostPeople = 100;
inline constexpr qsizetype kLongestPersonName = 64;
inline constexpr QByteArrayView kPeopleSection = "People";

// A name as the list keeps it: without the blanks around it. Nothing for a name that is then
// empty, longer than kLongestPersonName or holds a line break; "=", ";" and "[" are kept.
std::optional<QString> PersonName(const QString& typed);

// The people of the section in the file's order, the first kMostPeople good entries. An entry
// is good when its key is "Person" and a number, its value a decimal day number in the range, a
// comma and a name PersonName takes, and no good entry came before it with the same key or name;
// bad ones are skipped. Reading stops at the last one kept, and takes time in proportion to the
// bytes it looks at, however many entries the section holds.
std::vector<Person> IniReadPeople(const IniFileText& file, DayRange days);

// The section with the people as Person1, Person2, ... in their order, after the section's last
// line with more than blanks on it; every other Person key of the section (good or not) goes,
// every other line stays as it was. A missing section is added at the end only when there is
// someone to keep. Whether any byte changed.
bool IniSetPeople(IniFileText& file, const std::vector<Person>& people);
