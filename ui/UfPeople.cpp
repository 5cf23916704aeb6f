#include "ui/UfPeople.h"

#include <QAccessible>
#include <QLocale>
#include <QPushButton>
#include <QValidator>
#include <algorithm>
#include <utility>

#include "access/Announcement.h"
#include "components/DateFieldFormat.h"
#include "components/TDateTimePicker.h"
#include "components/TMultiLang.h"
#include "model/Color.h"
#include "model/Compatibility.h"
#include "platform/CalendarDay.h"
#include "platform/TScreen.h"
#include "ui/DialogPattern.h"
#include "ui/InterfaceLanguages.h"
#include "ui/IsolatedText.h"
#include "ui/PeopleHost.h"
#include "ui/ToQColor.h"
#include "ui_UfPeople.h"

namespace {

constexpr int kGapToMain = 8;  // pixels between the main window and this one beside it

// The name and the birth date as the list shows them: the name set apart, so that whatever it
// holds cannot move the date beside it; and as a screen reader says them, without the marks that
// set it apart.
QString PersonText(const Person& person, QString (*name)(const QString&) = IsolatedText) {
  const QString pattern = DateFieldFormat::ForLocale(QLocale()).Pattern();
  return name(person.Name) + QStringLiteral("  ") + CalendarDay(person.BirthDay).toString(pattern);
}

QString SpokenPersonText(const Person& person) {
  return PersonText(person, SpokenText);
}

// At most kLongestPersonName characters, counted as characters: a typed or pasted name that
// would be longer is refused whole, never cut inside a character.
class NameLength : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    return input.toUcs4().size() <= kLongestPersonName ? Acceptable : Invalid;
  }
};

int32_t DayNumberOf(TDateTime value) {
  return static_cast<int32_t>(WholeDay(value));
}

QString PercentText(int value) {
  return QString::number(value) + QStringLiteral(" %");
}

}  // namespace

TfrmPeople::TfrmPeople(TPeopleHost& host, QWidget* parent)
    : TForm(parent), ui_(std::make_unique<Ui::frmPeople>()), host_(host) {
  DialogPattern::UseDialogFont(*this);
  ui_->setupUi(this);
  SetUpControls();
  ConnectEvents();
  // Return uses the selected person and Esc closes, wherever the focus is.
  pattern_ = new DialogPattern(
      *this,
      {DialogPattern::Taking([this] { btUseClick(); }), DialogPattern::Taking([this] { close(); })},
      DialogPattern::Placing::FirstShow, [this] { PlaceFirstTime(); });
  Lang = new TMultiLang(this);
  Lang->setObjectName("Lang");
  Lang->Languages = static_cast<int>(InterfaceLanguages().size());
  Lang->Words = TMultiLang::ReadWords(":/UfPeople.words");
  SetLanguage(0);
}

TfrmPeople::~TfrmPeople() = default;

void TfrmPeople::SetUpControls() {
  DialogPattern::FrameAsDialog(*this, *ui_->MarsCaption1, *ui_->ClientArea, false);
  // A screen reader names each control after the label in front of it, and the keyboard reaches
  // it with the label's underlined letter.
  ui_->lblPeople->setBuddy(ui_->lstPeople);
  ui_->lblName->setBuddy(ui_->edName);
  ui_->lblBirth->setBuddy(ui_->dtBirth);
  // The compatibility values are named after their cycle too.
  const std::pair<QLabel*, QLabel*> values[] = {{ui_->lblCompPhysical, ui_->valPhysical},
                                                {ui_->lblCompEmotional, ui_->valEmotional},
                                                {ui_->lblCompIntellectual, ui_->valIntellectual},
                                                {ui_->lblCompIntuitional, ui_->valIntuitional},
                                                {ui_->lblCompAverage, ui_->valAverage}};
  for (const auto& [name, value] : values)
    name->setBuddy(value);
  // Return on a focused button presses it; elsewhere it uses the selected person.
  for (QPushButton* button : {ui_->btAdd, ui_->btRemove, ui_->btUse})
    button->setAutoDefault(true);
  ui_->edName->setValidator(new NameLength(ui_->edName));
  ui_->lstPeople->installEventFilter(this);
  QPalette palette = ui_->lblMessage->palette();
  palette.setColor(QPalette::WindowText, ToQColor(clRed));
  ui_->lblMessage->setPalette(palette);
}

void TfrmPeople::ConnectEvents() {
  connect(ui_->btAdd, &QPushButton::clicked, this, &TfrmPeople::btAddClick);
  connect(ui_->btRemove, &QPushButton::clicked, this, &TfrmPeople::btRemoveClick);
  connect(ui_->btUse, &QPushButton::clicked, this, &TfrmPeople::btUseClick);
  connect(ui_->lstPeople, &QListWidget::currentRowChanged, this, &TfrmPeople::ShowCompatibility);
  connect(ui_->lstPeople, &QListWidget::itemDoubleClicked, this, &TfrmPeople::btUseClick);
}

void TfrmPeople::SetLanguage(uint8_t index) {
  Lang->SetActiveLanguage(index);
  // A list takes no name from its label's buddy: it is given the label's words.
  ui_->lstPeople->setAccessibleName(ui_->lblPeople->text().remove(QLatin1Char('&')));
}

// The first time beside the main window, so that the chart stays in sight as a person is used,
// or centred when the screen has no room there; with the Birth Date to start from. Afterwards
// wherever the user left it.
void TfrmPeople::PlaceFirstTime() {
  ui_->dtBirth->SetValue(WholeDay(host_.BirthInstant()));
  const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
  const QRect mainFrame = main ? main->frameGeometry() : QRect();
  const QRect beside(QPoint(mainFrame.right() + 1 + kGapToMain, mainFrame.top()),
                     frameGeometry().size());
  if (main && TScreen::Areas().Whole.contains(beside))
    move(beside.topLeft());
  else
    CenterOnScreen();
}

void TfrmPeople::setVisible(bool visible) {
  if (visible) pattern_->Showing();
  TForm::setVisible(visible);
}

void TfrmPeople::showEvent(QShowEvent* event) {
  ShowPeople(Selected());
  TForm::showEvent(event);
}

int TfrmPeople::Selected() const {
  const int row = ui_->lstPeople->currentRow();
  return row >= 0 && row < int(host_.People().size()) ? row : -1;
}

// The list tells a screen reader of a new current person as if the keyboard were on it: a person
// chosen for the list from elsewhere (after Add or Remove) is chosen quietly, and the list drawn
// anew by hand.
void TfrmPeople::ShowPeople(int selected) {
  QListWidget* list = ui_->lstPeople;
  const QSignalBlocker quiet(list);
  list->clear();
  for (const Person& person : host_.People().People()) {
    auto* item = new QListWidgetItem(PersonText(person), list);
    item->setData(Qt::AccessibleTextRole, SpokenPersonText(person));
  }
  const int row = std::min(selected, list->count() - 1);
  if (list->hasFocus()) {
    list->setCurrentRow(row);
  } else {
    const QSignalBlocker unseen(list->selectionModel());
    list->setCurrentRow(row);
    if (QListWidgetItem* item = list->item(row)) list->scrollToItem(item);
    list->viewport()->update();
  }
  ShowCompatibility();
}

// Tabbing into the list, a screen reader hears the list and then its current person.
bool TfrmPeople::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->lstPeople && event->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          QListWidget* list = ui_->lstPeople;
          if (!list->hasFocus() || list->currentRow() < 0) return;
          QAccessibleEvent current(list, QAccessible::Focus);
          current.setChild(list->currentRow());
          QAccessible::updateAccessibility(&current);
        },
        Qt::QueuedConnection);
  }
  return TForm::eventFilter(watched, event);
}

void TfrmPeople::ShowCompatibility() {
  DescribePeople();
  const std::pair<QLabel*, TCycle> cycles[] = {{ui_->valPhysical, TCycle::cyPhysical},
                                               {ui_->valEmotional, TCycle::cyEmotional},
                                               {ui_->valIntellectual, TCycle::cyIntellectual},
                                               {ui_->valIntuitional, TCycle::cyIntuitional}};
  const int row = Selected();
  if (row < 0) {
    for (const auto& [value, cycle] : cycles)
      value->clear();
    ui_->valAverage->clear();
    return;
  }
  const Compatibility compatibility = CompatibilityWith(row);
  for (const auto& [value, cycle] : cycles)
    value->setText(PercentText(compatibility.Cycle[static_cast<size_t>(cycle)]));
  ui_->valAverage->setText(PercentText(compatibility.Average));
}

Compatibility TfrmPeople::CompatibilityWith(int row) const {
  return CompatibilityOf(int64_t{host_.People()[size_t(row)].BirthDay} -
                         DayNumberOf(host_.BirthInstant()));
}

// A screen reader reads each person with the compatibility the window shows for the selected one:
// "Compatibility: Physical 62 %, ..., Average 40 %".
void TfrmPeople::DescribePeople() {
  const std::pair<QLabel*, TCycle> names[] = {{ui_->lblCompPhysical, TCycle::cyPhysical},
                                              {ui_->lblCompEmotional, TCycle::cyEmotional},
                                              {ui_->lblCompIntellectual, TCycle::cyIntellectual},
                                              {ui_->lblCompIntuitional, TCycle::cyIntuitional}};
  QListWidget* list = ui_->lstPeople;
  for (int row = 0; row < list->count() && row < int(host_.People().size()); ++row) {
    const Compatibility compatibility = CompatibilityWith(row);
    QStringList parts;
    for (const auto& [name, cycle] : names)
      parts << name->text() + u' ' + PercentText(compatibility.Cycle[static_cast<size_t>(cycle)]);
    parts << ui_->lblCompAverage->text() + u' ' + PercentText(compatibility.Average);
    const QString description =
        ui_->lblCompatibility->text() + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
    if (list->item(row)->data(Qt::AccessibleDescriptionRole).toString() != description)
      list->item(row)->setData(Qt::AccessibleDescriptionRole, description);
  }
}

// Why a command was refused is shown in the window and told to a screen reader, as what a
// command did is: the keyboard stays on the command's button.
void TfrmPeople::Refuse(const char* wordName) {
  ui_->lblMessage->setText(Lang->Word(QString::fromLatin1(wordName)));
  Announce(this, ui_->lblMessage->text());
}

void TfrmPeople::Tell(const char* wordName, const Person& person) {
  Announce(this, Lang->Word(QString::fromLatin1(wordName)).arg(SpokenPersonText(person)));
}

void TfrmPeople::btAddClick() {
  PeopleList& people = host_.People();
  if (const std::optional<PeopleList::Refusal> refusal =
          people.Add(ui_->edName->text(), DayNumberOf(ui_->dtBirth->Date()))) {
    switch (*refusal) {
      case PeopleList::Refusal::Controls:
        return Refuse("msgNameControls");
      case PeopleList::Refusal::BadName:
        return Refuse("msgNoName");
      case PeopleList::Refusal::NameTaken:
        return Refuse("msgNameTaken");
      case PeopleList::Refusal::Full:
        return Refuse("msgListFull");
    }
  }
  ui_->lblMessage->clear();
  ui_->edName->clear();
  ShowPeople(int(people.size()) - 1);
  Tell("msgAdded", people[people.size() - 1]);
}

void TfrmPeople::btRemoveClick() {
  const int row = Selected();
  if (row < 0) return Refuse("msgNoneChosen");
  const Person removed = host_.People()[size_t(row)];
  if (!host_.People().Remove(size_t(row))) return Refuse("msgNoneChosen");
  ui_->lblMessage->clear();
  ShowPeople(row);
  Tell("msgRemoved", removed);
}

void TfrmPeople::btUseClick() {
  const int row = Selected();
  if (row < 0) return Refuse("msgNoneChosen");
  ui_->lblMessage->clear();
  host_.UseBirthDay(host_.People()[size_t(row)].BirthDay);
  Tell("msgUsed", host_.People()[size_t(row)]);
}
