#include "ui/SavedSettings.h"

#include "settings/IniText.h"
#include "settings/SettingsLocation.h"
#include "settings/TIniFile.h"

SavedSettings ReadSavedSettings(TDateTime today) {
  const IniFileText file = TIniFile(SettingsFileToRead(kSettingsFileName)).ReadText();
  const QByteArray section = kOptionsSection.toUtf8();
  SavedSettings saved;
  saved.BirthDay = IniReadInteger(file.text, section, kBirthDateKey.toUtf8(),
                                  static_cast<int32_t>(WholeDay(today)));
  saved.Language = IniReadInteger(file.text, section, kLanguageKey.toUtf8(), 0);
  saved.People = IniReadPeople(file, kDateRange);
  return saved;
}
