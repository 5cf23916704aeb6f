#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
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
struct SavedSettings {
  int32_t BirthDay = 0;             // today's when the file has none
  std::optional<int32_t> Language;  // none when the file has no number for it
  std::vector<Person> People;
};
SavedSettings ReadSavedSettings(TDateTime today);
