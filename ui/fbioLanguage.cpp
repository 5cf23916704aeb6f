#include "components/TMultiLang.h"
#include "ui/UfPeople.h"
#include "ui/fbio.h"
#include "ui_fbio.h"

// The words table comes with the window, the File menu's People and Save Chart items and their
// messages in a table of their own after it; the English pass runs once the window's components
// are in place and before FormCreate.
void TfrmMain::SetUpLanguages() {
  Lang = new TMultiLang(this);
  Lang->setObjectName("Lang");
  Lang->Languages = 4;
  Lang->Words = TMultiLang::ReadWords(":/fbio.words") + TMultiLang::ReadWords(":/fbioFile.words");
  connect(ui_->mnyEnglish, &QAction::triggered, this, &TfrmMain::mnyEnglishClick);
  connect(ui_->mnyFrench, &QAction::triggered, this, &TfrmMain::mnyFrenchClick);
  connect(ui_->mnySwedish, &QAction::triggered, this, &TfrmMain::mnySwedishClick);
  connect(ui_->mnyFinish, &QAction::triggered, this, &TfrmMain::mnyFinishClick);
  Lang->SetActiveLanguage(0);
}

// The People window speaks the main window's language.
void TfrmMain::SetLanguage(uint8_t index) {
  Lang->SetActiveLanguage(index);
  if (frmPeople_) frmPeople_->SetLanguage(Lang->ActiveLanguage());
}

void TfrmMain::mnyEnglishClick() {
  SetLanguage(0);
}

void TfrmMain::mnyFrenchClick() {
  SetLanguage(1);
}

void TfrmMain::mnySwedishClick() {
  SetLanguage(2);
}

void TfrmMain::mnyFinishClick() {
  SetLanguage(3);
}
