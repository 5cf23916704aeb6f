#include "ui/ReminderPlan.h"

#include <algorithm>

std::vector<Person> RemindedPeople(const ReminderSettings& settings, int32_t birthDay,
                                   const std::vector<Person>& people, const QString& me) {
  const std::vector<Person> whom = BirthDateAndPeople(birthDay, people, me);
  // The Birth Date goes by its person's name when People has it, else it is Me.
  const bool meUnnamed = NoPersonHas(birthDay, people);
  std::vector<Person> kept;
  for (size_t i = 0; i < whom.size(); ++i) {
    const bool reminded =
        i == 0 && meUnnamed ? settings.RemindMe : !settings.Exclude.contains(whom[i].Name);
    if (reminded) kept.push_back(whom[i]);
  }
  return kept;
}

DueReminders RemindersDue(const ReminderSettings& settings, const std::vector<Person>& whom,
                          int32_t today) {
  const int32_t lastDay = today + settings.DaysAhead;
  int32_t firstDay = today;
  // A LastDay further on than reminders ever reach came from a clock set wrong: it is forgotten.
  if (settings.LastDay && *settings.LastDay <= today + kMostDaysAhead)
    firstDay = std::max(firstDay, *settings.LastDay + 1);
  const CriticalKind kind = settings.OnlyMultiple ? CriticalKind::Multiple : CriticalKind::Any;
  return {CriticalDaysOf(whom, firstDay, lastDay, kind), std::max(lastDay, firstDay - 1)};
}

QDateTime NextReminderTime(const QDateTime& now, int minutes) {
  QDateTime next(now.date(), QTime(minutes / 60, minutes % 60));
  if (next <= now) next = QDateTime(now.date().addDays(1), QTime(minutes / 60, minutes % 60));
  return next;
}
