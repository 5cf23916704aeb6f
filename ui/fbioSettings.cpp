#include <QDir>

#include "components/TMultiLang.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "settings/FilePath.h"
#include "settings/RegularFile.h"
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
  if (!saved.TooLarge.isEmpty()) {
    ShowMessage(Lang->Word("msgSettingsTooLarge")
                    .arg(QDir::toNativeSeparators(DecodePath(saved.TooLarge)))
                    .arg(kLargestFile >> 20));
  }
  ui_->TheDate->SetDate(saved.BirthDay);
  Lang->SetActiveLanguage(static_cast<uint8_t>(saved.Language));
  people_ = std::move(saved.People);
  peopleRead_ = people_;
}

// The three keys go to the disk together, in the order below, with the people when the list
// changed: what this run added, removed or changed goes into the [People] the file holds now,
// so that a second copy of the program that closed meanwhile keeps its own changes. A file that
// cannot be written is reported and left as it was, and the window closes all the same.
void TfrmMain::SaveSettings() {
  const QByteArray path = SettingsFileToWrite(kSettingsFileName);
  TIniFile settings(path);
  TIniFile::TextEdit people;
  if (people_ != peopleRead_)
    people = [this](IniFileText& text) {
      return IniMergePeople(text, peopleRead_, people_, BirthDayRange());
    };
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
