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
  if (const std::optional<QByteArray> language =
          IniReadValue(file.text, section, kLanguageKey.toUtf8()))
    saved.Language = IniParseInteger(*language);
  saved.People = IniReadPeople(file, BirthDayRange());
  return saved;
}
