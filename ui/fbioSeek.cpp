// The main window's side of the day search: showing the seek dialog, and the date fields and
// chart the search reads and moves.
#include "components/TMultiLang.h"
#include "ui/DayLevelsText.h"
#include "ui/DialogPattern.h"
#include "ui/fbio.h"
#include "ui_fbio.h"

void TfrmMain::SetSeekDialog(QWidget* dialog) {
  frmSeek_ = dialog;
}

// Non-modal: the main window stays usable, so the user can seek again and watch the chart move.
void TfrmMain::mnySeekClick() {
  if (frmSeek_) DialogPattern::BringToFront(*frmSeek_);
}

TDateTime TfrmMain::BirthInstant() const {
  return ui_->TheDate->Date();
}

TDateTime TfrmMain::LookForInstant() const {
  return ui_->DateLookFor->Date();
}

void TfrmMain::SetLookForDate(TDateTime value) {
  ui_->DateLookFor->SetDate(value);
}

void TfrmMain::ShowLookForDay() {
  state_.ViewDate = ui_->DateLookFor->Date();
  DrawChart();
}

QString TfrmMain::FoundText(TDateTime day) const {
  return Lang->Word(QStringLiteral("@Found")) + u' ' + SpokenDay(InterfaceLocale(), day);
}
