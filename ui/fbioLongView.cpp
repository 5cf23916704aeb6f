// The main window's side of the long view: showing it, its language and its saved state.
#include "components/TMultiLang.h"
#include "ui/DialogPattern.h"
#include "ui/UfLongView.h"
#include "ui/fbio.h"

void TfrmMain::MakeLongView() {
  // Made at its first use: most starts never need it, and it would weigh on every one.
  frmLongView_ = new TfrmLongView(*this, this);
  frmLongView_->SetLanguage(Lang->ActiveLanguage());
  if (longViewRead_) frmLongView_->ApplySettings(*longViewRead_);
}

void TfrmMain::mnyLongViewClick() {
  if (!frmLongView_) MakeLongView();
  DialogPattern::BringToFront(*frmLongView_);
}

void TfrmMain::ShowLongViewIfOpenAtClose() {
  if (!longViewRead_ || !longViewRead_->Open) return;
  MakeLongView();
  frmLongView_->show();
}

TfrmLongView* TfrmMain::LongView() const {
  return frmLongView_;
}
