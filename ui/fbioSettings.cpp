#include <QDir>

#include "components/TMultiLang.h"
#include "files/FilePath.h"
#include "files/RegularFile.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/UserLanguages.h"
#include "settings/SavedSettings.h"
#include "ui/InterfaceLanguages.h"
#include "ui/UfLongView.h"
#include "ui/fbio.h"
#include "ui_fbio.h"

// A day outside the birth date field's range puts the field at the nearest end of it. A file
// without a language, or none, is a first start, in the user's language when the interface
// speaks it. This read decides where the run keeps the file, and every write of the run goes
// there; what the file holds is read afresh for each write.
void TfrmMain::LoadSettings() {
  SavedSettings saved = ReadSavedSettings(Now());
  if (!saved.TooLarge.isEmpty()) {
    ShowMessage(Lang->Word("msgSettingsTooLarge")
                    .arg(QDir::toNativeSeparators(DecodePath(saved.TooLarge)))
                    .arg(kLargestFile >> 20));
  }
  ui_->TheDate->SetDate(saved.BirthDay);
  Lang->SetActiveLanguage(
      static_cast<uint8_t>(saved.Language.value_or(InterfaceLanguageFor(UserLanguages()))));
  peopleRead_ = saved.People;
  people_ = PeopleList(std::move(saved.People));
  longViewRead_ = saved.LongView;
  reminders_ = saved.Reminders;
  settingsPlace_ = std::move(saved.Place);
}

// What this run did to the people goes into the [People] the file holds at the close, so that
// a second copy of the program that closed meanwhile keeps its own changes. A file that cannot
// be written is reported, and the window closes all the same.
void TfrmMain::SaveSettings() {
  // The long view's section only once the user has opened it.
  std::optional<LongViewSettings> longView;
  if (frmLongView_) longView = frmLongView_->Settings();
  const bool changed = people_.People() != peopleRead_;
  const SettingsWrite write = WriteSavedSettings(
      settingsPlace_,
      {ui_->TheDate->Date(), Now(), Lang->ActiveLanguage(), changed ? &peopleRead_ : nullptr,
       changed ? &people_.People() : nullptr, longView ? &*longView : nullptr});
  if (write.Written) {
    peopleRead_ = people_.People();
    if (longView) longViewRead_ = longView;
    return;
  }
  ShowMessage(QStringLiteral("Ne peut écrire dans %1")
                  .arg(QDir::toNativeSeparators(DecodePath(write.Path))));
}
