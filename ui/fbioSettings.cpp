#include <QDir>

#include "components/TMultiLang.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "settings/FilePath.h"
#include "settings/SettingsLocation.h"
#include "settings/TIniFile.h"
#include "ui/fbio.h"
#include "ui_fbio.h"

namespace {

const QString kSection = QStringLiteral("Options");
const QString kBirthDate = QStringLiteral("Last BirthDate");
const QString kLastUse = QStringLiteral("Last Use");
const QString kLanguage = QStringLiteral("Lang");

// Found afresh for every read and write: nothing about the file is kept in between.
const QByteArray kFileName = "ondulor.ini";

int32_t DayNumberOf(TDateTime value) {
  return static_cast<int32_t>(WholeDay(value));
}

}  // namespace

// A day outside the birth date field's range puts the field at the nearest end of it.
void TfrmMain::LoadSettings() {
  const TIniFile settings(SettingsFileToRead(kFileName));
  ui_->TheDate->SetDate(settings.ReadInteger(kSection, kBirthDate, DayNumberOf(Now())));
  Lang->SetActiveLanguage(static_cast<uint8_t>(settings.ReadInteger(kSection, kLanguage, 0)));
}

// The three keys go to the disk together, in the order below; a file that cannot be written
// is reported and left as it was, and the window closes all the same.
void TfrmMain::SaveSettings() {
  const QByteArray path = SettingsFileToWrite(kFileName);
  TIniFile settings(path);
  const bool written =
      settings.WriteIntegers(kSection, {{kBirthDate, DayNumberOf(ui_->TheDate->Date())},
                                        {kLastUse, DayNumberOf(Now())},
                                        {kLanguage, Lang->ActiveLanguage()}});
  if (!written)
    ShowMessage(
        QStringLiteral("Ne peut écrire dans %1").arg(QDir::toNativeSeparators(DecodePath(path))));
}
