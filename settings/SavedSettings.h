#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/TDateTime.h"
#include "settings/LongViewSection.h"
#include "settings/PeopleSection.h"
#include "settings/RemindersSection.h"
#include "settings/SaveFolderSection.h"
#include "settings/SettingsLocation.h"

// The settings file ondulor.ini: its name and its [Options] keys.
inline const QByteArray kSettingsFileName = "ondulor.ini";
inline const QString kOptionsSection = QStringLiteral("Options");
inline const QString kBirthDateKey = QStringLiteral("Last BirthDate");
inline const QString kLastUseKey = QStringLiteral("Last Use");
inline const QString kLanguageKey = QStringLiteral("Lang");

// What the program takes from the settings file at start, from one read of the file found for
// reading, and where the run keeps the file from then on. Nothing is written, so that the
// command line may read the saved birth date too.
// A file too large to read (kLargestFile) gives the defaults and is named in TooLarge, so that
// the window can say so and leave it as it is.
struct SavedSettings {
  // Today's when the file has none; within kDateRange, at the nearest end of it for a day
  // beyond, as the birth date field shows it.
  int32_t BirthDay = 0;
  std::optional<int32_t> Language;  // none when the file has no number for it
  std::vector<Person> People;
  ReminderSettings Reminders;
  QByteArray TooLarge;
  std::optional<LongViewSettings> LongView;  // none until the long view has been opened
  SettingsPlace Place;                       // where every write of the run goes
};
SavedSettings ReadSavedSettings(TDateTime today);

// What the program keeps at the end of a run. The people are left out (nullptr) when the list has
// not changed since it was read: the file's [People] section then stays as it is. Otherwise
// what changed from PeopleRead to People goes into the section as the file holds it then
// (IniMergePeople).
struct SettingsToSave {
  TDateTime BirthDate = 0;
  TDateTime LastUse = 0;
  int32_t Language = 0;
  const std::vector<Person>* PeopleRead = nullptr;
  const std::vector<Person>* People = nullptr;
  // The long view's section, given once the user has opened it; left alone otherwise.
  const LongViewSettings* LongView = nullptr;
};

// Where the settings went and whether they got there.
struct SettingsWrite {
  QByteArray Path;  // the file system's own bytes
  bool Written = false;
};

// The three keys go to the disk together, in the order above, with the people and the long view
// when given, in the run's file as it holds them then; a file that cannot be written is left as
// it was.
SettingsWrite WriteSavedSettings(const SettingsPlace& place, const SettingsToSave& settings);

// The [Reminders] section as the Reminders window sets it, and the last day reminded of, each
// written at once in the run's file; the path when that failed, else empty.
QByteArray WriteReminderSettings(const SettingsPlace& place, const ReminderSettings& settings);
QByteArray WriteLastReminded(const SettingsPlace& place, int32_t day);

// The folder the last file was saved to, from the run's file; and that folder kept there at once,
// after a save: the path when that failed, else empty.
std::optional<QString> ReadSaveFolder(const SettingsPlace& place);
QByteArray WriteSaveFolder(const SettingsPlace& place, const QString& folder);
