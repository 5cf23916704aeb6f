#include "components/TMultiLang.h"
#include "ui/fbio.h"
#include "ui_fbio.h"

// The words table comes with the window; the English pass runs once the window's components
// are in place and before FormCreate.
void TfrmMain::SetUpLanguages() {
  Lang = new TMultiLang(this);
  Lang->setObjectName("Lang");
  Lang->Languages = 4;
  Lang->Words = TMultiLang::ReadWords(":/fbio.words");
  connect(ui_->mnyEnglish, &QAction::triggered, this, &TfrmMain::mnyEnglishClick);
  connect(ui_->mnyFrench, &QAction::triggered, this, &TfrmMain::mnyFrenchClick);
  connect(ui_->mnySwedish, &QAction::triggered, this, &TfrmMain::mnySwedishClick);
  connect(ui_->mnyFinish, &QAction::triggered, this, &TfrmMain::mnyFinishClick);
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
