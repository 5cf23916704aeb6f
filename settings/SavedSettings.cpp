/*
 * Loads the program's settings in one read and stores them in two ways. The end-of-run save puts
 * three integers and the optional sections into a single WriteIntegers call; the reminder and save
 * folder writers go through EditSettings, which passes an edit and no integers. Reading and
 * writing each ask for their path, through SettingsFileToRead and SettingsFileToWrite, from a
 * SettingsPlace.
 */
#include "settings/SavedSettings.h"

#include <algorithm>

#include "files/RegularFile.h"
#include "settings/IniText.h"
#include "settings/SettingsLocation.h"
#include "settings/TIniFile.h"

namespace {

int32_t DayNumberOf(TDateTime value) {
  return static_cast<int32_t>(WholeDay(value));
}

}  // namespace

SavedSettings ReadSavedSettings(TDateTime today) {
  SavedSettings saved;
  saved.Place = FindSettingsPlace(kSettingsFileName);
  const QByteArray path = SettingsFileToRead(saved.Place);
  FileContents::State found = FileContents::State::Missing;
  const IniFileText file = TIniFile(path).ReadText(&found);
  const QByteArray section = kOptionsSection.toUtf8();
  if (found == FileContents::State::TooLarge) saved.TooLarge = path;
  // The clamp covers the fallback too, so a today outside kDateRange is also brought to its
  // nearest end.
  saved.BirthDay =
      std::clamp(IniReadInteger(file.text, section, kBirthDateKey.toUtf8(), DayNumberOf(today)),
                 kDateRange.First, kDateRange.Last);
  // Looked up as text first, so that a missing key leaves Language empty; IniReadInteger would
  // need a number to fall back on.
  if (const std::optional<QByteArray> language =
          IniReadValue(file.text, section, kLanguageKey.toUtf8()))
    saved.Language = IniParseInteger(*language);
  saved.People = IniReadPeople(file, kDateRange);
  saved.LongView = IniReadLongView(file);
  saved.Reminders = IniReadReminders(file);
  return saved;
}

SettingsWrite WriteSavedSettings(const SettingsPlace& place, const SettingsToSave& settings) {
  SettingsWrite write{SettingsFileToWrite(place)};
  TIniFile::TextEdit sections;
  // Both lists are needed, since the merge finds additions and removals by comparing them.
  const bool people = settings.People && settings.PeopleRead;
  if (people || settings.LongView) {
    sections = [&settings, people](IniFileText& text) {
      // The && keeps the list pointers from being dereferenced when one was not given; the |=
      // below lets the long view be written whether or not the people changed.
      bool changed =
          people && IniMergePeople(text, *settings.PeopleRead, *settings.People, kDateRange);
      if (settings.LongView) changed |= IniSetLongView(text, *settings.LongView);
      return changed;
    };
  }
  write.Written = TIniFile(write.Path)
                      .WriteIntegers(kOptionsSection,
                                     {{kBirthDateKey, DayNumberOf(settings.BirthDate)},
                                      {kLastUseKey, DayNumberOf(settings.LastUse)},
                                      {kLanguageKey, settings.Language}},
                                     sections);
  return write;
}

namespace {

QByteArray EditSettings(const SettingsPlace& place, const TIniFile::TextEdit& edit) {
  const QByteArray path = SettingsFileToWrite(place);
  return TIniFile(path).WriteIntegers(kOptionsSection, {}, edit) ? QByteArray() : path;
}

}  // namespace

QByteArray WriteReminderSettings(const SettingsPlace& place, const ReminderSettings& settings) {
  return EditSettings(place, [&](IniFileText& text) { return IniSetReminders(text, settings); });
}

QByteArray WriteLastReminded(const SettingsPlace& place, int32_t day) {
  return EditSettings(place, [&](IniFileText& text) { return IniSetLastReminded(text, day); });
}

// Read from the file at each call, as SavedSettings carries no folder.
std::optional<QString> ReadSaveFolder(const SettingsPlace& place) {
  return IniReadSaveFolder(TIniFile(SettingsFileToRead(place)).ReadText());
}

QByteArray WriteSaveFolder(const SettingsPlace& place, const QString& folder) {
  return EditSettings(place, [&](IniFileText& text) { return IniSetSaveFolder(text, folder); });
}
