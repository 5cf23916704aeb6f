#include "ui/UfSeek.h"

#include <algorithm>
#include <array>
#include <utility>

#include "access/Announcement.h"
#include "model/DateRange.h"
#include "model/SeekDay.h"
#include "platform/Dialogs.h"
#include "ui/DialogPattern.h"
#include "ui/SeekTarget.h"
#include "ui_UfSeek.h"

namespace {

QString PercentText(int position) {
  return QString::number(position) + " %";
}

}  // namespace

TfrmSeek::TfrmSeek(TSeekTarget& target, QWidget* parent)
    : TForm(parent), ui_(std::make_unique<Ui::frmSeek>()), target_(target) {
  DialogPattern::UseDialogFont(*this);
  ui_->setupUi(this);
  SetUpControls();
  ConnectEvents();
  // Centred the first time; afterwards wherever the user left it. Return seeks and Esc
  // finishes, wherever the focus is.
  pattern_ = new DialogPattern(*this,
                               {DialogPattern::Taking([this] { HemisphereButton1Click(); }),
                                DialogPattern::Taking([this] { hbtFinishClick(); })},
                               DialogPattern::Placing::FirstShow, [this] { CenterOnScreen(); });
}

TfrmSeek::~TfrmSeek() = default;

void TfrmSeek::SetUpControls() {
  DialogPattern::FrameAsDialog(*this, *ui_->MarsCaption1, *ui_->ClientArea, true);
  // A screen reader names each control after the label in front of it.
  const std::pair<QLabel*, QWidget*> names[] = {{ui_->Label1, ui_->RPrecision},
                                                {ui_->lblPh, ui_->sbPhy},
                                                {ui_->Label2, ui_->sbEmo},
                                                {ui_->Label3, ui_->sbInt},
                                                {ui_->Label4, ui_->sbtui}};
  for (const auto& [label, control] : names)
    label->setBuddy(control);
  // The names are as wide as their text in the font we have; the value labels keep their size.
  for (QLabel* name : {ui_->Label1, ui_->lblPh, ui_->Label2, ui_->Label3, ui_->Label4}) {
    name->adjustSize();
  }
  // The value labels grow to the right, as far as their widest value needs, so that "-100 %"
  // is not cut short in our font.
  const std::pair<QLabel*, int> values[] = {{ui_->lblPrecision, ui_->RPrecision->Max()},
                                            {ui_->lblPhy, ui_->sbPhy->minimum()},
                                            {ui_->lblEmo, ui_->sbEmo->minimum()},
                                            {ui_->lblInt, ui_->sbInt->minimum()},
                                            {ui_->lbltui, ui_->sbtui->minimum()}};
  for (const auto& [label, widest] : values) {
    const int needed = label->fontMetrics().horizontalAdvance(PercentText(widest));
    label->resize(std::max(label->width(), needed), label->height());
  }
  // Never smaller than its title bar with its buttons: a window dragged down to a speck could
  // not be brought back.
  setMinimumSize(kMinimumSize);
}

void TfrmSeek::ConnectEvents() {
  connect(ui_->RPrecision, &TRotaryKnob::OnChange, this, &TfrmSeek::RPrecisionChange);
  connect(ui_->sbPhy, &QScrollBar::valueChanged, this, &TfrmSeek::sbPhyChange);
  connect(ui_->sbEmo, &QScrollBar::valueChanged, this, &TfrmSeek::sbEmoChange);
  connect(ui_->sbInt, &QScrollBar::valueChanged, this, &TfrmSeek::sbIntChange);
  connect(ui_->sbtui, &QScrollBar::valueChanged, this, &TfrmSeek::sbtuiChange);
  connect(ui_->HemisphereButton1, &THemisphereButton::OnClick, this,
          &TfrmSeek::HemisphereButton1Click);
  connect(ui_->hbtFinish, &THemisphereButton::OnClick, this, &TfrmSeek::hbtFinishClick);
}

void TfrmSeek::setVisible(bool visible) {
  if (visible) pattern_->Showing();
  TForm::setVisible(visible);
}

void TfrmSeek::RPrecisionChange() {
  ui_->lblPrecision->setText(PercentText(ui_->RPrecision->Position()));
}

void TfrmSeek::sbPhyChange() {
  ui_->lblPhy->setText(PercentText(ui_->sbPhy->value()));
}

void TfrmSeek::sbEmoChange() {
  ui_->lblEmo->setText(PercentText(ui_->sbEmo->value()));
}

void TfrmSeek::sbIntChange() {
  ui_->lblInt->setText(PercentText(ui_->sbInt->value()));
}

void TfrmSeek::sbtuiChange() {
  ui_->lbltui->setText(PercentText(ui_->sbtui->value()));
}

void TfrmSeek::HemisphereButton1Click() {
  const std::array<int32_t, 4> targets{ui_->sbPhy->value(), ui_->sbEmo->value(),
                                       ui_->sbInt->value(), ui_->sbtui->value()};
  const std::optional<TDateTime> found = SeekDay(target_.BirthInstant(), target_.LookForInstant(),
                                                 ui_->RPrecision->Position(), targets);
  // A day found past the look-for field's range could not be shown there, and the field would
  // put the chart on a day the search did not find.
  if (!found || !InDateRange(*found)) {
    ShowMessage("Arguments too complex");
    return;
  }
  target_.SetLookForDate(*found);
  target_.ShowLookForDay();
  AnnounceFound(*found);
}

// The keyboard stays on Seek, so a screen reader is told the day found as a notification: at
// every search, also one that finds the same day again.
void TfrmSeek::AnnounceFound(TDateTime day) {
  Announce(this, target_.FoundText(day));
}

void TfrmSeek::hbtFinishClick() {
  close();
}
