#include "ui/SavedSettings.h"

#include <algorithm>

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
  const QByteArray path = SettingsFileToRead(kSettingsFileName);
  FileContents::State found = FileContents::State::Missing;
  const IniFileText file = TIniFile(path).ReadText(&found);
  const QByteArray section = kOptionsSection.toUtf8();
  SavedSettings saved;
  if (found == FileContents::State::TooLarge) saved.TooLarge = path;
  const DayRange days = BirthDayRange();
  saved.BirthDay = std::clamp(IniReadInteger(file.text, section, kBirthDateKey.toUtf8(),
                                             static_cast<int32_t>(WholeDay(today))),
                              days.First, days.Last);
  saved.Language = IniReadInteger(file.text, section, kLanguageKey.toUtf8(), 0);
  saved.People = IniReadPeople(file, days);
  return saved;
}
