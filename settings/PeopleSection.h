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
// empty, longer than kLongestPersonName characters (a character beyond 16 bits counts once) or
// holds a line break; "=", ";" and "[" are kept.
std::optional<QString> PersonName(const QString& typed);

// Whether a name holds what a typed one may not: a control character (C0 with NUL, C1) or a
// bidirectional control, with which the list would show another text than it holds. A name read
// from the file may, and is shown set apart.
bool HoldsControls(const QString& name);

// The people of the section in the file's order, the first kMostPeople good entries. An entry
// is good when its key is "Person" and a number, its value a decimal day number in the range, a
// comma and a name PersonName takes, and no good entry came before it with the same key or name;
// bad ones are skipped. Reading stops at the last one kept, and takes time in proportion to the
// bytes it looks at, however many entries the section holds.
std::vector<Person> IniReadPeople(const IniFileText& file, DayRange days);

// What this run made of the people it read: the list as it was read (`before`) and as it is now
// (`after`), applied to the section as the file holds it at this moment, so that what another
// copy of the program wrote meanwhile stays. A person of `before` missing from `after` goes: every
// good entry of that name. A person of `after` that `before` did not hold, or held with another
// birth date, is set: the first good entry of that name rewritten under its own key, later ones
// gone; otherwise a new entry, with a key no Person line of the section has, after the section's
// last line with more than blanks on it. Every other line stays byte for byte, whatever its
// encoding; a missing section is added at the end only when there is someone to add. The good
// entries are those IniReadPeople reads with these days. Whether any byte changed.
bool IniMergePeople(IniFileText& file, const std::vector<Person>& before,
                    const std::vector<Person>& after, DayRange days);
