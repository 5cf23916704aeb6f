#include <QDir>

#include "components/TMultiLang.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "settings/FilePath.h"
#include "settings/SettingsLocation.h"
#include "settings/TIniFile.h"
#include "ui/SavedSettings.h"
#include "ui/fbio.h"
#include "ui_fbio.h"

namespace {

int32_t DayNumberOf(TDateTime value) {
  return static_cast<int32_t>(WholeDay(value));
}

}  // namespace

// A day outside the birth date field's range puts the field at the nearest end of it. The file
// is found afresh for every read and write: nothing about it is kept in between.
void TfrmMain::LoadSettings() {
  SavedSettings saved = ReadSavedSettings(Now());
  ui_->TheDate->SetDate(saved.BirthDay);
  Lang->SetActiveLanguage(static_cast<uint8_t>(saved.Language));
  people_ = std::move(saved.People);
  reminders_ = saved.Reminders;
  peopleRead_ = people_;
}

// The three keys go to the disk together, in the order below, with the people when the list
// changed; a file that cannot be written is reported and left as it was, and the window closes
// all the same.
void TfrmMain::SaveSettings() {
  const QByteArray path = SettingsFileToWrite(kSettingsFileName);
  TIniFile settings(path);
  TIniFile::TextEdit people;
  if (people_ != peopleRead_)
    people = [this](IniFileText& text) { return IniSetPeople(text, people_); };
  const bool written = settings.WriteIntegers(kOptionsSection,
                                              {{kBirthDateKey, DayNumberOf(ui_->TheDate->Date())},
                                               {kLastUseKey, DayNumberOf(Now())},
                                               {kLanguageKey, Lang->ActiveLanguage()}},
                                              people);
  if (written) peopleRead_ = people_;
  if (!written)
    ShowMessage(
        QStringLiteral("Ne peut écrire dans %1").arg(QDir::toNativeSeparators(DecodePath(path))));
}
