#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

#include "settings/RemindersSection.h"
#include "ui/CriticalDaysText.h"

// Whom the reminders are for: the Birth Date and People as BirthDateAndPeople lists them, less
// those the settings leave out.
std::vector<Person> RemindedPeople(const ReminderSettings& settings, int32_t birthDay,
                                   const std::vector<Person>& people, const QString& me);

// What is due today: the critical days from today to DaysAhead days on that were not reminded
// of before, and the last day reminded of once they are.
struct DueReminders {
  std::vector<PersonDay> Days;
  int32_t LastDay = 0;
};
DueReminders RemindersDue(const ReminderSettings& settings, const std::vector<Person>& whom,
                          int32_t today);

// The next time of day of the reminders after `now`, today or tomorrow.
QDateTime NextReminderTime(const QDateTime& now, int minutes);
