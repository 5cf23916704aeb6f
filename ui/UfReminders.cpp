#include "ui/UfReminders.h"

#include <QListWidgetItem>
#include <QPushButton>
#include <optional>

#include "components/TMultiLang.h"
#include "ui/DialogPattern.h"
#include "ui/InterfaceLanguages.h"
#include "ui/fbio.h"
#include "ui_UfReminders.h"

TfrmReminders::TfrmReminders(TfrmMain& main, QWidget* parent)
    : TForm(parent), ui_(std::make_unique<Ui::frmReminders>()), main_(main) {
  DialogPattern::UseDialogFont(*this);
  ui_->setupUi(this);
  DialogPattern::FrameAsDialog(*this, *ui_->MarsCaption1, *ui_->ClientArea, false);
  ui_->lblDaysAhead->setBuddy(ui_->spnDaysAhead);
  ui_->lblTime->setBuddy(ui_->edTime);
  ui_->lblWhom->setBuddy(ui_->lstWhom);
  // Return on a focused button presses it, so that it cancels on Cancel.
  for (QPushButton* button : {ui_->btOK, ui_->btCancel})
    button->setAutoDefault(true);
  connect(ui_->btOK, &QPushButton::clicked, this, &TfrmReminders::btOKClick);
  connect(ui_->btCancel, &QPushButton::clicked, this, &QWidget::close);
  // Return is OK and Esc Cancel, wherever the focus is; shown again with the settings in force.
  pattern_ = new DialogPattern(
      *this,
      {DialogPattern::Taking([this] { btOKClick(); }), DialogPattern::Taking([this] { close(); })},
      DialogPattern::Placing::FirstShow, [this] { CenterOnScreen(); });
  Lang = new TMultiLang(this);
  Lang->setObjectName("Lang");
  Lang->Languages = static_cast<int>(InterfaceLanguages().size());
  Lang->Words = TMultiLang::ReadWords(":/UfReminders.words");
  SetLanguage(0);
}

TfrmReminders::~TfrmReminders() = default;

void TfrmReminders::SetLanguage(uint8_t index) {
  Lang->SetActiveLanguage(index);
  ui_->lstWhom->setAccessibleName(ui_->lblWhom->text().remove(QLatin1Char('&')));
  if (meRow_ >= 0) ui_->lstWhom->item(meRow_)->setText(main_.CriticalWords().Me());
}

// Placed before it is mapped: centred the first time, then wherever the user left it; always
// with the settings in force.
void TfrmReminders::setVisible(bool visible) {
  if (visible) {
    pattern_->Showing();
    ShowSettings(main_.Reminders());
  }
  TForm::setVisible(visible);
}

void TfrmReminders::ShowSettings(const ReminderSettings& settings) {
  ui_->chkEnabled->setChecked(settings.Enabled);
  ui_->spnDaysAhead->setValue(settings.DaysAhead);
  ui_->edTime->setTime(QTime(settings.Minutes / 60, settings.Minutes % 60));
  (settings.OnlyMultiple ? ui_->rbMultiple : ui_->rbAny)->setChecked(true);
  autostartShown_ = main_.StartsWithSession();
  ui_->chkAutostart->setChecked(autostartShown_);

  QListWidget* list = ui_->lstWhom;
  list->clear();
  const QString me = main_.CriticalWords().Me();
  const std::vector<Person> whom =
      BirthDateAndPeople(main_.BirthDay(), main_.People().People(), me);
  meRow_ = NoPersonHas(main_.BirthDay(), main_.People().People()) ? 0 : -1;
  for (size_t i = 0; i < whom.size(); ++i) {
    auto* item = new QListWidgetItem(whom[i].Name, list);
    const bool isMe = int(i) == meRow_;
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    const bool ticked = isMe ? settings.RemindMe : !settings.Exclude.contains(whom[i].Name);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
}

ReminderSettings TfrmReminders::Shown() const {
  ReminderSettings settings = main_.Reminders();
  settings.Enabled = ui_->chkEnabled->isChecked();
  settings.DaysAhead = ui_->spnDaysAhead->value();
  const QTime time = ui_->edTime->time();
  settings.Minutes = time.hour() * 60 + time.minute();
  settings.OnlyMultiple = ui_->rbMultiple->isChecked();
  settings.Exclude.clear();
  for (int row = 0; row < ui_->lstWhom->count(); ++row) {
    const QListWidgetItem* item = ui_->lstWhom->item(row);
    const bool ticked = item->checkState() == Qt::Checked;
    if (row == meRow_)
      settings.RemindMe = ticked;
    else if (!ticked)
      settings.Exclude << item->text();
  }
  return settings;
}

// The start with the session is set only when the box changed, so that an entry the user
// edited or hid by hand stays as it is.
void TfrmReminders::btOKClick() {
  const bool autostart = ui_->chkAutostart->isChecked();
  main_.ChangeReminders(
      Shown(), autostart != autostartShown_ ? std::optional<bool>(autostart) : std::nullopt);
  hide();
}
