/*
 * Reads what the program needs at start from one copy of the settings text, so that all values
 * come from the same state of the file, and writes reminder changes back. Both writers hand an
 * edit of the text to one helper, which finds the file to write and reports failure.
 */
#include "ui/SavedSettings.h"

#include "components/DateSectionEditor.h"
#include "platform/CalendarDay.h"
#include "settings/IniText.h"
#include "settings/SettingsLocation.h"
#include "settings/TIniFile.h"

DayRange BirthDayRange() {
  return {static_cast<int32_t>(DayNumber(DateSectionEditor::FirstDate())),
          static_cast<int32_t>(DayNumber(DateSectionEditor::LastDate()))};
}

SavedSettings ReadSavedSettings(TDateTime today) {
  const IniFileText file = TIniFile(SettingsFileToRead(kSettingsFileName)).ReadText();
  const QByteArray section = kOptionsSection.toUtf8();
  SavedSettings saved;
  saved.BirthDay = IniReadInteger(file.text, section, kBirthDateKey.toUtf8(),
                                  static_cast<int32_t>(WholeDay(today)));
  saved.Language = IniReadInteger(file.text, section, kLanguageKey.toUtf8(), 0);
  saved.People = IniReadPeople(file, BirthDayRange());
  saved.Reminders = IniReadReminders(file);
  return saved;
}

namespace {

QByteArray EditSettings(const TIniFile::TextEdit& edit) {
  const QByteArray path = SettingsFileToWrite(kSettingsFileName);
  // The middle argument stays empty, as the change is made by the edit alone. An empty result
  // means success, so callers can test it directly.
  return TIniFile(path).WriteIntegers(kOptionsSection, {}, edit) ? QByteArray() : path;
}

}  // namespace

QByteArray WriteReminderSettings(const ReminderSettings& settings) {
  return EditSettings([&](IniFileText& text) { return IniSetReminders(text, settings); });
}

QByteArray WriteLastReminded(int32_t day) {
  return EditSettings([&](IniFileText& text) { return IniSetLastReminded(text, day); });
}
