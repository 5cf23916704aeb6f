#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "export/ICalendar.h"
#include "model/CriticalDayList.h"
#include "settings/PeopleSection.h"

class TMultiLang;

// The words of critical days (fbioReminders.words), in the language a words table is in.
class CriticalDaysWords {
 public:
  explicit CriticalDaysWords(const TMultiLang& words) : words_(words) {}

  // The critical cycles' names in legend order, and as "Physical and Emotional".
  QStringList CycleNames(uint8_t cycles) const;
  QString Cycles(uint8_t cycles) const;
  // "today", "tomorrow" or the date in the date fields' format.
  QString Day(int32_t day, int32_t today) const;
  // "Anna Lindqvist: tomorrow, Physical and Emotional critical (double)"
  QString Reminder(const QString& name, int32_t day, int32_t today, uint8_t cycles) const;
  // The same without the day, for a calendar's event on that day.
  QString CalendarDay(const QString& name, uint8_t cycles) const;
  // What the Birth Date is called when no person of People has it.
  QString Me() const;

 private:
  QString Multiple(uint8_t cycles) const;

  const TMultiLang& words_;
};

// The words table of critical days alone, in English, for the command line.
TMultiLang& EnglishCriticalDaysWords();

// Whose critical days are told: the Birth Date first, named after the first person of People
// who has it, or `me`, then every other person of People, in their order.
std::vector<Person> BirthDateAndPeople(int32_t birthDay, const std::vector<Person>& people,
                                       const QString& me);

// Whether no person of People has that birth day: the Birth Date is then the user's own.
bool NoPersonHas(int32_t birthDay, const std::vector<Person>& people);

// A person's critical day.
struct PersonDay {
  Person Who;
  CriticalDay Day;
};

// The critical days of each person from firstDay to lastDay, by day, then in the people's order.
std::vector<PersonDay> CriticalDaysOf(const std::vector<Person>& people, int32_t firstDay,
                                      int32_t lastDay, CriticalKind kind = CriticalKind::Any);

// The same for the same person, day and cycles at every export, so that a calendar that
// imports the file again updates its events rather than adding them twice.
QString CriticalDayUid(const QString& name, const CriticalDay& day);

// One all-day event per person and critical day, named as CalendarDay names it.
std::vector<CalendarEvent> CriticalDayEvents(const std::vector<PersonDay>& days,
                                             const CriticalDaysWords& words);
