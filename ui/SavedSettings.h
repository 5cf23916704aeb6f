#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "model/TDateTime.h"
#include "settings/PeopleSection.h"
#include "settings/RemindersSection.h"

// The settings file ondulor.ini: its name, its [Options] keys and the days a birth date may take.
inline const QByteArray kSettingsFileName = "ondulor.ini";
inline const QString kOptionsSection = QStringLiteral("Options");
inline const QString kBirthDateKey = QStringLiteral("Last BirthDate");
inline const QString kLastUseKey = QStringLiteral("Last Use");
inline const QString kLanguageKey = QStringLiteral("Lang");
DayRange BirthDayRange();

// What the program takes from the settings file at start, from one read of the file found for
// reading. Nothing is written, so that the command line may read the saved birth date too.
struct SavedSettings {
  int32_t BirthDay = 0;  // today's when the file has none
  int32_t Language = 0;
  std::vector<Person> People;
  ReminderSettings Reminders;
};
SavedSettings ReadSavedSettings(TDateTime today);

// The [Reminders] section as the Reminders window sets it, and the last day reminded of, each
// written at once in the file found for writing; the path when that failed, else empty.
QByteArray WriteReminderSettings(const ReminderSettings& settings);
QByteArray WriteLastReminded(int32_t day);
