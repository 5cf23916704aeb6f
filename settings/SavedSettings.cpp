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
  const QByteArray path = SettingsFileToRead(kSettingsFileName);
  FileContents::State found = FileContents::State::Missing;
  const IniFileText file = TIniFile(path).ReadText(&found);
  const QByteArray section = kOptionsSection.toUtf8();
  SavedSettings saved;
  if (found == FileContents::State::TooLarge) saved.TooLarge = path;
  saved.BirthDay =
      std::clamp(IniReadInteger(file.text, section, kBirthDateKey.toUtf8(), DayNumberOf(today)),
                 kDateRange.First, kDateRange.Last);
  if (const std::optional<QByteArray> language =
          IniReadValue(file.text, section, kLanguageKey.toUtf8()))
    saved.Language = IniParseInteger(*language);
  saved.People = IniReadPeople(file, kDateRange);
  saved.LongView = IniReadLongView(file);
  saved.Reminders = IniReadReminders(file);
  return saved;
}

SettingsWrite WriteSavedSettings(const SettingsToSave& settings) {
  SettingsWrite write{SettingsFileToWrite(kSettingsFileName)};
  TIniFile::TextEdit sections;
  const bool people = settings.People && settings.PeopleRead;
  if (people || settings.LongView) {
    sections = [&settings, people](IniFileText& text) {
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

QByteArray EditSettings(const TIniFile::TextEdit& edit) {
  const QByteArray path = SettingsFileToWrite(kSettingsFileName);
  return TIniFile(path).WriteIntegers(kOptionsSection, {}, edit) ? QByteArray() : path;
}

}  // namespace

QByteArray WriteReminderSettings(const ReminderSettings& settings) {
  return EditSettings([&](IniFileText& text) { return IniSetReminders(text, settings); });
}

QByteArray WriteLastReminded(int32_t day) {
  return EditSettings([&](IniFileText& text) { return IniSetLastReminded(text, day); });
}

std::optional<QString> ReadSaveFolder() {
  return IniReadSaveFolder(TIniFile(SettingsFileToRead(kSettingsFileName)).ReadText());
}

QByteArray WriteSaveFolder(const QString& folder) {
  return EditSettings([&](IniFileText& text) { return IniSetSaveFolder(text, folder); });
}
