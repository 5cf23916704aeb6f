#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "model/TDateTime.h"
#include "settings/PeopleSection.h"

// The settings file ondulor.ini: its name, its [Options] keys and the days a birth date may take.
inline const QByteArray kSettingsFileName = "ondulor.ini";
inline const QString kOptionsSection = QStringLiteral("Options");
inline const QString kBirthDateKey = QStringLiteral("Last BirthDate");
inline const QString kLastUseKey = QStringLiteral("Last Use");
inline const QString kLanguageKey = QStringLiteral("Lang");
DayRange BirthDayRange();

// What the program takes from the settings file at start, from one read of the file found for
// reading. Nothing is written, so that the command line may read the saved birth date too.
// A file too large to read (kLargestFile) gives the defaults and is named in TooLarge, so that
// the window can say so and leave it as it is.
struct SavedSettings {
  // Today's when the file has none; within BirthDayRange, at the nearest end of it for a day
  // beyond, as the birth date field shows it.
  int32_t BirthDay = 0;
  int32_t Language = 0;
  std::vector<Person> People;
  QByteArray TooLarge;
};
SavedSettings ReadSavedSettings(TDateTime today);
