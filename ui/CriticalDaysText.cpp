/*
 * Turns critical days into text and calendar events. BirthDateAndPeople settles whose days are
 * told, CriticalDaysOf gathers and orders them, and CriticalDayEvents gives each one a caption and
 * an identifier. The captions come from CriticalDaysWords, which holds its words table by
 * reference, so the table must outlive it. Cycles travel as a bit mask in which a cycle's bit is
 * its TCycle value.
 */
#include "ui/CriticalDaysText.h"

#include <QCryptographicHash>
#include <QLocale>
#include <algorithm>

#include "components/DateFieldFormat.h"
#include "components/TMultiLang.h"
#include "model/CriticalDays.h"
#include "platform/CalendarDay.h"
#include "ui/InterfaceLanguages.h"
#include "ui/WebSite.h"

namespace {

// Indexed by the numeric value of TCycle, so a change to that enum's order needs the same change
// here.
constexpr const char* kCycleWords[] = {"wPhysical", "wEmotional", "wIntellectual", "wIntuitional"};

}  // namespace

QStringList CriticalDaysWords::CycleNames(uint8_t cycles) const {
  QStringList names;
  for (TCycle cycle : kCycles) {
    const auto index = static_cast<unsigned>(cycle);
    // Mask 5 has bits 0 and 2 set, so it picks wPhysical and wIntellectual.
    if (cycles & (1u << index)) names << words_.Word(QString::fromLatin1(kCycleWords[index]));
  }
  return names;
}

QString CriticalDaysWords::Cycles(uint8_t cycles) const {
  QStringList names = CycleNames(cycles);
  // No name gives an empty text and one name stands alone, so takeLast below finds at least two.
  // Three names become "A, B and C".
  if (names.size() < 2) return names.join(QString());
  const QString last = names.takeLast();
  return names.join(QStringLiteral(", ")) + ' ' + words_.Word(QStringLiteral("wAnd")) + ' ' + last;
}

QString CriticalDaysWords::Day(int32_t day, int32_t today) const {
  if (day == today) return words_.Word(QStringLiteral("wToday"));
  if (day == today + 1) return words_.Word(QStringLiteral("wTomorrow"));
  return ::CalendarDay(day).toString(DateFieldFormat::ForLocale(QLocale()).Pattern());
}

QString CriticalDaysWords::Multiple(uint8_t cycles) const {
  // No cycle or a single one falls to the default, and its marker in the message is filled with
  // nothing.
  switch (CriticalCount(cycles)) {
    case 2:
      return words_.Word(QStringLiteral("wDouble"));
    case 3:
      return words_.Word(QStringLiteral("wTriple"));
    case 4:
      return words_.Word(QStringLiteral("wQuadruple"));
    default:
      return {};
  }
}

QString CriticalDaysWords::Reminder(const QString& name, int32_t day, int32_t today,
                                    uint8_t cycles) const {
  // One arg call with all four texts fills the markers in a single pass, so a "%2" inside a
  // person's name is left as it is. Chained calls would replace it.
  return words_.Word(QStringLiteral("msgReminder"))
      .arg(name, Day(day, today), Cycles(cycles), Multiple(cycles));
}

QString CriticalDaysWords::CalendarDay(const QString& name, uint8_t cycles) const {
  return words_.Word(QStringLiteral("msgCalendarDay")).arg(name, Cycles(cycles), Multiple(cycles));
}

QString CriticalDaysWords::Me() const {
  return words_.Word(QStringLiteral("wMe"));
}

TMultiLang& EnglishCriticalDaysWords() {
  static QObject owner;
  // Built on the first call and shared by every later one, so a change made through the returned
  // reference is seen by all callers.
  static TMultiLang* words = [] {
    auto* table = new TMultiLang(&owner);
    table->Languages = static_cast<int>(InterfaceLanguages().size());
    table->Words = TMultiLang::ReadWords(QStringLiteral(":/fbioReminders.words"));
    return table;
  }();
  return *words;
}

std::vector<Person> BirthDateAndPeople(int32_t birthDay, const std::vector<Person>& people,
                                       const QString& me) {
  const auto same = std::find_if(people.begin(), people.end(),
                                 [&](const Person& person) { return person.BirthDay == birthDay; });
  std::vector<Person> whom{{birthDay, same != people.end() ? same->Name : me}};
  // Skips the one entry already placed first, by position and not by birth day: a second person
  // born that day stays in the list. With no match, same is end() and everyone is copied.
  for (auto it = people.begin(); it != people.end(); ++it)
    if (it != same) whom.push_back(*it);
  return whom;
}

bool NoPersonHas(int32_t birthDay, const std::vector<Person>& people) {
  return std::none_of(people.begin(), people.end(),
                      [&](const Person& person) { return person.BirthDay == birthDay; });
}

std::vector<PersonDay> CriticalDaysOf(const std::vector<Person>& people, int32_t firstDay,
                                      int32_t lastDay, CriticalKind kind) {
  std::vector<PersonDay> days;
  for (const Person& person : people)
    for (const CriticalDay& day : CriticalDaysBetween(person.BirthDay, firstDay, lastDay, kind))
      days.push_back({person, day});
  // The days were added person by person, so a stable sort keeps the people's order within a day;
  // a plain sort could mix it.
  std::stable_sort(days.begin(), days.end(),
                   [](const PersonDay& a, const PersonDay& b) { return a.Day.Day < b.Day.Day; });
  return days;
}

QString CriticalDayUid(const QString& name, const CriticalDay& day) {
  // Sixteen hex digits give a part of fixed length in plain ASCII, whatever the name holds. A
  // renamed person gets other identifiers.
  const QByteArray who =
      QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  return QStringLiteral("%1-%2-%3@%4")
      .arg(::CalendarDay(day.Day).toString(QStringLiteral("yyyyMMdd")))
      .arg(day.Cycles)
      .arg(QString::fromLatin1(who), QString::fromLatin1(kApplicationId));
}

std::vector<CalendarEvent> CriticalDayEvents(const std::vector<PersonDay>& days,
                                             const CriticalDaysWords& words) {
  std::vector<CalendarEvent> events;
  events.reserve(days.size());
  for (const PersonDay& day : days)
    events.push_back({day.Day.Day, words.CalendarDay(day.Who.Name, day.Day.Cycles),
                      CriticalDayUid(day.Who.Name, day.Day)});
  return events;
}
