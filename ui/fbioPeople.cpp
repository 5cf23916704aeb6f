// The main window's side of the People window: showing it, its language, and the birth date it
// sets.
#include "components/TMultiLang.h"
#include "model/DateRange.h"
#include "ui/DialogPattern.h"
#include "ui/UfPeople.h"
#include "ui/fbio.h"
#include "ui_fbio.h"

void TfrmMain::SetPeopleDialog(TfrmPeople* dialog) {
  frmPeople_ = dialog;
  if (frmPeople_) frmPeople_->SetLanguage(Lang->ActiveLanguage());
}

// Non-modal, like the seek dialog: the chart stays in sight while a person is chosen.
void TfrmMain::mnyPeopleClick() {
  // Made at its first use: most starts never need it, and it would weigh on every one.
  if (!frmPeople_) SetPeopleDialog(new TfrmPeople(*this, this));
  DialogPattern::BringToFront(*frmPeople_);
}

// As a date typed in the birth date field: the field keeps its time of day and the chart moves
// to the look-for date.
void TfrmMain::UseBirthDay(int32_t day) {
  if (!InDateRange(day) || WholeDay(ui_->TheDate->Date()) == day) return;
  ui_->TheDate->SetDate(day);
  DrawAll2();
}
