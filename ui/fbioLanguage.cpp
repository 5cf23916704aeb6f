#include "components/TMultiLang.h"
#include "platform/QtTranslations.h"
#include "ui/InterfaceLanguages.h"
#include "ui/UfLongView.h"
#include "ui/UfPeople.h"
#include "ui/UfReminders.h"
#include "ui/fbio.h"
#include "ui_fbio.h"

// The words table comes with the window, the File menu's People and Save Chart items and their
// messages in a table of their own after it, then the reminders' words; the English pass runs
// once the window's components are in place and before FormCreate.
void TfrmMain::SetUpLanguages() {
  const std::vector<InterfaceLanguage>& languages = InterfaceLanguages();
  Lang = new TMultiLang(this);
  Lang->setObjectName("Lang");
  Lang->Languages = static_cast<int>(languages.size());
  Lang->Words = TMultiLang::ReadWords(":/fbio.words") + TMultiLang::ReadWords(":/fbioFile.words") +
                TMultiLang::ReadWords(":/fbioSpoken.words") +
                TMultiLang::ReadWords(":/fbioReminders.words");
  connect(ui_->mnyEnglish, &QAction::triggered, this, &TfrmMain::mnyEnglishClick);
  connect(ui_->mnyFrench, &QAction::triggered, this, &TfrmMain::mnyFrenchClick);
  connect(ui_->mnySwedish, &QAction::triggered, this, &TfrmMain::mnySwedishClick);
  connect(ui_->mnyFinish, &QAction::triggered, this, &TfrmMain::mnyFinishClick);
  // The languages the form has no item for get theirs after the form's, each in its own name
  // whatever the interface speaks, so that its speakers find it.
  for (size_t index = 0; index < languages.size(); ++index) {
    if (languages[index].Caption.isEmpty()) continue;
    QAction* item = ui_->mnyLangue->addAction(languages[index].Caption);
    item->setObjectName(languages[index].Item);
    connect(item, &QAction::triggered, this,
            [this, index] { Lang->SetActiveLanguage(static_cast<uint8_t>(index)); });
  }
  connect(Lang, &TMultiLang::Applied, this, &TfrmMain::LanguageApplied);
  Lang->SetActiveLanguage(0);
}

void TfrmMain::mnyEnglishClick() {
  Lang->SetActiveLanguage(0);
}

void TfrmMain::mnyFrenchClick() {
  Lang->SetActiveLanguage(1);
}

void TfrmMain::mnySwedishClick() {
  Lang->SetActiveLanguage(2);
}

void TfrmMain::mnyFinishClick() {
  Lang->SetActiveLanguage(3);
}

// The language whose day and month names a screen reader speaks.
QLocale TfrmMain::InterfaceLocale() const {
  return QLocale(InterfaceLanguages()[Lang->ActiveLanguage()].Code);
}

// What the words table cannot set by itself: the names a screen reader gives the chart, the
// refresh button and the painted close button, the look-for field's description (the hint's
// words, spelt right), the chart's days, which quote the legend, the People window and Qt's own
// dialogs, which speak the main window's language, and so does the Reminders window.
void TfrmMain::LanguageApplied() {
  ui_->map->setAccessibleName(Lang->Word(QStringLiteral("@Chart")));
  ui_->btRefresh->setAccessibleName(Lang->Word(QStringLiteral("@Refresh")));
  ui_->DateLookFor->setAccessibleDescription(Lang->Word(QStringLiteral("@LookForHint")));
  ui_->MarsCaption1->CloseName = Lang->Word(QStringLiteral("@Close"));
  UpdateChartDays();
  if (frmPeople_) frmPeople_->SetLanguage(Lang->ActiveLanguage());
  if (frmLongView_) frmLongView_->SetLanguage(Lang->ActiveLanguage());
  if (frmReminders_) frmReminders_->SetLanguage(Lang->ActiveLanguage());
  UseQtTranslations(InterfaceLanguages()[Lang->ActiveLanguage()].Code);
}
