#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "settings/IniEncoding.h"

// The reminders of critical days, in the settings file's [Reminders] section:
//   Enabled=1        reminders on; anything else, or none, is off
//   DaysAhead=N      days from today to remind of, 0 to 7 (1)
//   Time=HH:MM       when each day's reminders come (09:00)
//   Only=double      only days of two cycles or more; anything else, or none, is every one
//   Exclude=A;B      the names not reminded of, ";" in a name written "\;" and "\" as "\\"
//   Me=0             the Birth Date not reminded of when no person of People has it
//   LastDay=N        the last day reminded of, as a day number
// A value that is missing or not of its form is its default.
struct ReminderSettings {
  bool Enabled = false;
  int DaysAhead = 1;
  int Minutes = 9 * 60;  // the time of day, minutes after midnight
  bool OnlyMultiple = false;
  QStringList Exclude;
  bool RemindMe = true;
  std::optional<int32_t> LastDay;
  bool operator==(const ReminderSettings&) const = default;
};

inline constexpr QByteArrayView kRemindersSection = "Reminders";
inline constexpr int kMostDaysAhead = 7;

ReminderSettings IniReadReminders(const IniFileText& file);

// Writes every key but LastDay, in place where they are, the others kept; whether any byte
// changed. Only is removed when every critical day is wanted.
bool IniSetReminders(IniFileText& file, const ReminderSettings& settings);

// Writes LastDay alone; whether any byte changed.
bool IniSetLastReminded(IniFileText& file, int32_t day);

// The names of Exclude and back.
QString JoinNames(const QStringList& names);
QStringList SplitNames(const QString& value);

// "HH:MM" from 00:00 to 23:59, and back.
std::optional<int> ParseTimeOfDay(QStringView text);
QString TimeOfDayText(int minutes);
