#include "settings/SavedSettings.h"

#include "settings/IniText.h"
#include "settings/SettingsLocation.h"
#include "settings/TIniFile.h"

namespace {

int32_t DayNumberOf(TDateTime value) {
  return static_cast<int32_t>(WholeDay(value));
}

}  // namespace

SavedSettings ReadSavedSettings(TDateTime today) {
  const IniFileText file = TIniFile(SettingsFileToRead(kSettingsFileName)).ReadText();
  const QByteArray section = kOptionsSection.toUtf8();
  SavedSettings saved;
  saved.BirthDay = IniReadInteger(file.text, section, kBirthDateKey.toUtf8(), DayNumberOf(today));
  if (const std::optional<QByteArray> language =
          IniReadValue(file.text, section, kLanguageKey.toUtf8()))
    saved.Language = IniParseInteger(*language);
  saved.People = IniReadPeople(file, kDateRange);
  saved.LongView = IniReadLongView(file);
  return saved;
}

SettingsWrite WriteSavedSettings(const SettingsToSave& settings) {
  SettingsWrite write{SettingsFileToWrite(kSettingsFileName)};
  TIniFile::TextEdit sections;
  if (settings.People || settings.LongView) {
    sections = [&settings](IniFileText& text) {
      bool changed = settings.People && IniSetPeople(text, *settings.People);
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
