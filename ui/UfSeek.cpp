#include "ui/UfSeek.h"

#include <QKeyEvent>
#include <algorithm>
#include <array>
#include <utility>

#include "access/Announcement.h"
#include "components/TDateTimePicker.h"
#include "model/SeekDay.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "ui/DialogCaption.h"
#include "ui/ProgramIcon.h"
#include "ui/SeekTarget.h"
#include "ui_UfSeek.h"

namespace {

QString PercentText(int position) {
  return QString::number(position) + " %";
}

}  // namespace

TfrmSeek::TfrmSeek(TSeekTarget& target, QWidget* parent)
    : TForm(parent), ui_(std::make_unique<Ui::frmSeek>()), target_(target) {
  // Before the controls exist, so that they are built in the one font they show.
  setFont(MsSansSerif8());
  ui_->setupUi(this);
  SetUpControls();
  ConnectEvents();
}

TfrmSeek::~TfrmSeek() = default;

void TfrmSeek::SetUpControls() {
  setWindowIcon(ProgramIcon());
  // The program ends with the main window; hiding this one must not end it.
  setAttribute(Qt::WA_QuitOnClose, false);
  SetSizeable(true);
  PaintAsDialogCaption(*ui_->MarsCaption1);
  SetCaptionBar(ui_->MarsCaption1);
  SetClientArea(ui_->ClientArea);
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

// Centred the first time; afterwards wherever the user left it.
void TfrmSeek::showEvent(QShowEvent* event) {
  if (!shownBefore_) {
    shownBefore_ = true;
    CenterOnScreen();
  }
  TForm::showEvent(event);
}

// Keys no control took: Return seeks and Esc finishes, wherever the focus is.
void TfrmSeek::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      HemisphereButton1Click();
      return;
    case Qt::Key_Escape:
      hbtFinishClick();
      return;
    default:
      TForm::keyPressEvent(event);
  }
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
  if (!found || !TDateTimePicker::InRange(*found)) {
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
