#include "components/TMultiLang.h"
#include "ui/UfPeople.h"
#include "ui/UfReminders.h"
#include "ui/fbio.h"
#include "ui_fbio.h"

// The words table comes with the window, the File menu's People and Save Chart items and their
// messages in a table of their own after it, then the reminders' words; the English pass runs
// once the window's components are in place and before FormCreate.
void TfrmMain::SetUpLanguages() {
  Lang = new TMultiLang(this);
  Lang->setObjectName("Lang");
  Lang->Languages = 4;
  Lang->Words = TMultiLang::ReadWords(":/fbio.words") + TMultiLang::ReadWords(":/fbioFile.words") +
                TMultiLang::ReadWords(":/fbioReminders.words");
  connect(ui_->mnyEnglish, &QAction::triggered, this, &TfrmMain::mnyEnglishClick);
  connect(ui_->mnyFrench, &QAction::triggered, this, &TfrmMain::mnyFrenchClick);
  connect(ui_->mnySwedish, &QAction::triggered, this, &TfrmMain::mnySwedishClick);
  connect(ui_->mnyFinish, &QAction::triggered, this, &TfrmMain::mnyFinishClick);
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

// What the words table cannot set by itself: the names a screen reader gives the chart and the
// painted close button, the chart's description, which quotes the legend, and the People window,
// which speaks the main window's language.
void TfrmMain::LanguageApplied() {
  ui_->map->setAccessibleName(Lang->Word(QStringLiteral("@Chart")));
  ui_->MarsCaption1->CloseName = Lang->Word(QStringLiteral("@Close"));
  UpdateChartDescription();
  if (frmPeople_) frmPeople_->SetLanguage(Lang->ActiveLanguage());
  if (frmReminders_) frmReminders_->SetLanguage(Lang->ActiveLanguage());
}
