/*
 * Builds the long view window and keeps its chart, controls and readout in step with the main
 * window. The controls and the host's dates and people are gathered into one scene, which the
 * chart draws; the readout, the saved files and the printed page are then made from the chart's
 * scene, so all of them show the same thing. Follow takes up changes of the main window,
 * SceneChanged those of the window's own controls. Signals are blocked wherever the code itself
 * sets a control that would otherwise rebuild the scene midway.
 */
#include "ui/UfLongView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "access/Announcement.h"
#include "components/TMarsCaption.h"
#include "components/TMultiLang.h"
#include "export/LongViewDays.h"
#include "export/LongViewFiles.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FormatDateTime.h"
#include "platform/SaveFileDialog.h"
#include "platform/TScreen.h"
#include "ui/DialogPattern.h"
#include "ui/InterfaceLanguages.h"
#include "ui/IsolatedText.h"
#include "ui/LongViewChart.h"
#include "ui/LongViewHost.h"
#include "ui/SaveLocation.h"

namespace {

constexpr QSize kFirstSize{760, 460};
// The curves' check boxes, in the legend's order, by the names the words table gives them.
constexpr std::array<const char*, kCurveCount> kCurveCheckNames{
    "chkPhysical",  "chkEmotional", "chkIntellectual", "chkIntuitional",
    "chkAesthetic", "chkAwareness", "chkSpiritual",    "chkAverage"};
constexpr std::array<const char*, kCurveCount> kCurveEnglish{
    "Physical",  "Emotional", "Intellectual", "Intuitional",
    "Aesthetic", "Awareness", "Spiritual",    "Average"};

// The settings carry limits and defaults of their own beside the chart's. The build stops when the
// two differ, as a saved value could then be out of range for the controls.
static_assert(LongViewSettings::kFewestDays == kFewestLongViewDays &&
              LongViewSettings::kMostDays == kMostLongViewDays &&
              LongViewSettings::kDefaultDays == kDefaultLongViewDays &&
              LongViewSettings::kDefaultCurves == kPrimaryCurves);

// Widened to 64 bits before the sign is dropped, since the lowest 32-bit number has no positive
// counterpart. The sign is the true minus U+2212, not a hyphen: -45 gives "−45 %".
QString Percent(int32_t level) {
  const QString digits = QString::number(qAbs(qint64{level}));
  return (level < 0 ? QString(QChar(0x2212)) + digits : digits) + QStringLiteral(" %");
}

// Takes the access key marks out of a caption for use as plain text: "Save &As..." becomes "Save
// As...".
QString Label(const QString& text) {
  return QString(text).remove(QLatin1Char('&'));
}

}  // namespace

// The order matters: the controls must exist before their signals are connected, and the words
// must be read before SetLanguage asks for them. Follow comes last, as it needs the finished
// controls and the language to fill the first scene and readout.
TfrmLongView::TfrmLongView(TLongViewHost& host, QWidget* parent) : TForm(parent), host_(host) {
  DialogPattern::UseDialogFont(*this);
  setObjectName(QStringLiteral("frmLongView"));
  SetUpControls();
  ConnectEvents();
  // Esc closes wherever the focus is; Return is left to the controls.
  pattern_ = new DialogPattern(*this, {{}, DialogPattern::Taking([this] { close(); })},
                               DialogPattern::Placing::FirstShow, [this] { PlaceFirstTime(); });
  Lang = new TMultiLang(this);
  Lang->setObjectName("Lang");
  Lang->Languages = static_cast<int>(InterfaceLanguages().size());
  Lang->Words = TMultiLang::ReadWords(":/UfLongView.words");
  SetLanguage(0);
  Follow();
}

TfrmLongView::~TfrmLongView() = default;

// Gives the controls their first values while none of their signals is connected yet, so nothing
// here rebuilds a scene.
void TfrmLongView::SetUpControls() {
  setWindowTitle(QStringLiteral("Long view"));
  MarsCaption1 = new TMarsCaption(this);
  MarsCaption1->setObjectName("MarsCaption1");
  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  DialogPattern::FrameAsDialog(*this, *MarsCaption1, *client, true);

  spnDays = new QSpinBox(client);
  spnDays->setObjectName("spnDays");
  // The range goes first: a new spin box allows 0 to 99 only and would cut a larger value down to
  // that.
  spnDays->setRange(kFewestLongViewDays, kMostLongViewDays);
  spnDays->setValue(kDefaultLongViewDays);
  auto* lblDays = new QLabel(QStringLiteral("&Days"), client);
  lblDays->setObjectName("lblDays");
  lblDays->setBuddy(spnDays);
  cmbPalette = new QComboBox(client);
  cmbPalette->setObjectName("cmbPalette");
  cmbPalette->addItems({QStringLiteral("Standard"), QStringLiteral("Colour-blind safe")});
  auto* lblPalette = new QLabel(QStringLiteral("Pa&lette"), client);
  lblPalette->setObjectName("lblPalette");
  lblPalette->setBuddy(cmbPalette);
  cmbSecond = new QComboBox(client);
  cmbSecond->setObjectName("cmbSecond");
  cmbSecond->setMinimumContentsLength(12);
  auto* lblSecond = new QLabel(QStringLiteral("&Second person"), client);
  lblSecond->setObjectName("lblSecond");
  lblSecond->setBuddy(cmbSecond);
  chkShadeCritical = new QCheckBox(QStringLiteral("Shade &critical days"), client);
  chkShadeCritical->setObjectName("chkShadeCritical");

  auto* options = new QHBoxLayout;
  for (QWidget* control : std::initializer_list<QWidget*>{lblDays, spnDays, lblPalette, cmbPalette,
                                                          lblSecond, cmbSecond, chkShadeCritical})
    options->addWidget(control);
  options->addStretch();

  auto* curves = new QHBoxLayout;
  for (int curve = 0; curve < kCurveCount; ++curve) {
    auto* check = new QCheckBox(QString::fromLatin1(kCurveEnglish[size_t(curve)]), client);
    check->setObjectName(QString::fromLatin1(kCurveCheckNames[size_t(curve)]));
    check->setChecked(kPrimaryCurves & CurveBit(curve));
    curveChecks_[size_t(curve)] = check;
    curves->addWidget(check);
  }
  curves->addStretch();

  chart_ = new TLongViewChart(client);
  chart_->setObjectName("chart");
  lblReadout = new QLabel(client);
  lblReadout->setObjectName("lblReadout");
  lblReadout->setWordWrap(true);
  // Lets the user select the readout with the mouse and copy it.
  lblReadout->setTextInteractionFlags(Qt::TextSelectableByMouse);
  btSaveAs = new QPushButton(QStringLiteral("Save &As..."), client);
  btSaveAs->setObjectName("btSaveAs");
  btPrint = new QPushButton(QStringLiteral("&Print..."), client);
  btPrint->setObjectName("btPrint");
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblReadout, 1);
  bottom->addWidget(btSaveAs);
  bottom->addWidget(btPrint);

  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(options);
  layout->addLayout(curves);
  // Only the chart has a stretch factor, so it takes the height the window gains.
  layout->addWidget(chart_, 1);
  layout->addLayout(bottom);
  resize(kFirstSize);
}

void TfrmLongView::ConnectEvents() {
  // The day count runs both ways, from the box to the chart and from the chart back to the box. It
  // cannot go round in circles, because a spin box sends valueChanged only when its value really
  // changes.
  connect(spnDays, &QSpinBox::valueChanged, chart_, &TLongViewChart::SetDays);
  connect(chart_, &TLongViewChart::SpanChanged, spnDays, &QSpinBox::setValue);
  connect(chart_, &TLongViewChart::PointerChanged, this, &TfrmLongView::ShowReadout);
  for (QCheckBox* check : curveChecks_)
    connect(check, &QCheckBox::toggled, this, &TfrmLongView::SceneChanged);
  connect(chkShadeCritical, &QCheckBox::toggled, this, &TfrmLongView::SceneChanged);
  connect(cmbPalette, &QComboBox::currentIndexChanged, this, &TfrmLongView::SceneChanged);
  // The choice is kept as a name and not as an index, which would point at someone else once the
  // list of people changes. The name is read from the item's data, since the item's text carries
  // the isolating marks. Entry 0 is nobody and gives an empty name.
  connect(cmbSecond, &QComboBox::currentIndexChanged, this, [this](int index) {
    secondName_ = index > 0 ? cmbSecond->itemData(index).toString() : QString();
    SceneChanged();
  });
  connect(btSaveAs, &QPushButton::clicked, this, &TfrmLongView::btSaveAsClick);
  connect(btPrint, &QPushButton::clicked, this, &TfrmLongView::btPrintClick);
}

// The language is switched before anything else, as the chart's texts, the list of people and the
// readout are all put together from its words. The palette's entries get new names only, so its
// signals are held back.
void TfrmLongView::SetLanguage(uint8_t index) {
  Lang->SetActiveLanguage(index);
  const QSignalBlocker quiet(cmbPalette);
  cmbPalette->setItemText(0, Lang->Word(QStringLiteral("@PaletteStandard")));
  cmbPalette->setItemText(1, Lang->Word(QStringLiteral("@PaletteColourBlind")));
  MarsCaption1->CloseName = Lang->Word(QStringLiteral("@Close"));
  chart_->setAccessibleName(Lang->Word(QStringLiteral("@Chart")));
  chart_->SetTexts(Texts());
  ShowPeople();
  ShowReadout();
}

// The curves are named after their check boxes' captions at the moment of the call, so the legend
// and the readout use the same words as the controls.
LongViewTexts TfrmLongView::Texts() const {
  LongViewTexts texts;
  for (int curve = 0; curve < kCurveCount; ++curve)
    texts.Curves[size_t(curve)] = Label(curveChecks_[size_t(curve)]->text());
  texts.Today = Lang->Word(QStringLiteral("@Today"));
  texts.Compatibility = Lang->Word(QStringLiteral("@Compatibility"));
  texts.Locale = QLocale();
  return texts;
}

// The people kept, refilled only when the list changed, so that the choice stays put.
void TfrmLongView::ShowPeople() {
  // Each name set apart, as the People window shows it, so that none can reorder the list.
  QStringList names{Lang->Word(QStringLiteral("@Nobody"))};
  for (const Person& person : host_.People().People())
    names << IsolatedText(person.Name);
  QStringList shown;
  for (int i = 0; i < cmbSecond->count(); ++i)
    shown << cmbSecond->itemText(i);
  // The entry for nobody is compared too, so a change of language also refills the list. Signals
  // are blocked because clearing the box changes its index, and the handler would then forget the
  // chosen name.
  if (names != shown) {
    const QSignalBlocker quiet(cmbSecond);
    cmbSecond->clear();
    cmbSecond->addItem(names.front());
    for (const Person& person : host_.People().People())
      cmbSecond->addItem(IsolatedText(person.Name), person.Name);
  }
  // A name no longer in the list is not found, which gives -1 and is shown as nobody. The name
  // itself is kept here, so the person is chosen again when the list has that name once more.
  const int chosen = secondName_.isEmpty() ? 0 : cmbSecond->findData(secondName_);
  const QSignalBlocker quiet(cmbSecond);
  cmbSecond->setCurrentIndex(std::max(chosen, 0));
}

// Starts from the chart's own scene, because the shift of the span and the pointed day live there
// and have no control to be read from. What the controls and the host decide is then written over
// it.
LongViewScene TfrmLongView::SceneFromControls() const {
  LongViewScene scene = chart_->Scene();
  scene.ViewDate = host_.ViewInstant();
  scene.BirthDate = host_.BirthInstant();
  scene.Today = WholeDay(Now());
  scene.Days = spnDays->value();
  scene.Curves = 0;
  for (int curve = 0; curve < kCurveCount; ++curve)
    if (curveChecks_[size_t(curve)]->isChecked()) scene.Curves |= CurveBit(curve);
  scene.Palette = LongViewPaletteKind(cmbPalette->currentIndex() == 1);
  // Lightness runs from 0 to 255, so a window background in the darker half counts as dark: 40
  // does, 240 does not.
  scene.Dark = palette().color(QPalette::Window).lightness() < 128;
  scene.ShadeCritical = chkShadeCritical->isChecked();
  scene.Name.clear();
  scene.Second.reset();
  // The birth date field has a time of day and a person only a day, so they are compared as whole
  // days. When several people share that day, the first with a name gives the scene its name.
  const auto birthDay = static_cast<int64_t>(WholeDay(scene.BirthDate));
  for (const Person& person : host_.People().People()) {
    if (person.BirthDay == birthDay && scene.Name.isEmpty()) scene.Name = person.Name;
    if (!secondName_.isEmpty() && person.Name == secondName_)
      scene.Second = SecondPerson{person.Name, TDateTime(person.BirthDay)};
  }
  return scene;
}

// Called after the main window's dates or people may have changed. The old scene is held by
// reference, so it must be compared before SetScene replaces it.
void TfrmLongView::Follow() {
  ShowPeople();
  const LongViewScene& before = chart_->Scene();
  LongViewScene scene = SceneFromControls();
  // A new viewed day or birth date centres the span on the viewed day again.
  if (scene.ViewDate != before.ViewDate || scene.BirthDate != before.BirthDate) {
    scene.Shift = 0;
    scene.Pointer.reset();
  }
  chart_->SetScene(scene);
  ShowReadout();
}

// Unlike Follow, leaves the shifted span and the pointed day as they are, so ticking a curve does
// not move the view.
void TfrmLongView::SceneChanged() {
  chart_->SetScene(SceneFromControls());
  ShowReadout();
}

QString TfrmLongView::ReadoutText() const {
  // Without a pointed day the readout describes the one at Relative 0. A span shifted so far that
  // it no longer holds that day gives an empty text.
  const LongViewDay* day = chart_->PointedDay();
  if (!day) {
    for (const LongViewDay& each : chart_->Days())
      if (each.Relative == 0) day = &each;
  }
  if (!day) return {};
  const LongViewScene& scene = chart_->Scene();
  const LongViewTexts texts = Texts();
  // Puts one person's levels into words, used alike for the first and the second person. Only
  // curves that are shown take part: with Physical at 78 and Emotional at -12 it gives "Physical
  // 78 %, Emotional −12 %".
  const auto levels = [&](const PersonLevels& person) {
    QStringList parts;
    for (int curve = 0; curve < kCurveCount; ++curve) {
      if (!(scene.Curves & CurveBit(curve))) continue;
      const int32_t level = curve == kAverageCurve ? person.Average : person.Percent[size_t(curve)];
      parts << texts.Curves[size_t(curve)] + u' ' + Percent(level);
    }
    // Bit i of the mask stands for cycle i, so the mask 5 marks cycles 0 and 2. A critical cycle
    // whose curve is hidden is not named.
    QStringList critical;
    for (size_t i = 0; i < kViewCycles.size(); ++i)
      if ((person.Critical & (1u << i)) && (scene.Curves & CurveBit(int(i))))
        critical << texts.Curves[i];
    QString text = parts.join(QStringLiteral(", "));
    if (!critical.isEmpty()) {
      text += QStringLiteral("; ") + Lang->Word(QStringLiteral("@Critical")) +
              QStringLiteral(": ") + critical.join(QStringLiteral(", "));
      // A count of 2 adds the word for double, 3 or more that for triple; a single one needs no
      // remark.
      const int count = PrimaryCriticalCount(person.Critical);
      if (count >= 2)
        text += QStringLiteral(" (") +
                Lang->Word(count >= 3 ? QStringLiteral("@Triple") : QStringLiteral("@Double")) +
                u')';
    }
    return text;
  };
  QString text = FormatDateTime(QStringLiteral("ddd dd mmm yyyy"), day->Date) +
                 QStringLiteral(": ") + levels(day->First);
  // Needs both the second person's levels for the day and the name in the scene.
  if (day->Second && scene.Second)
    text += QStringLiteral(". ") + IsolatedText(scene.Second->Name) + QStringLiteral(": ") +
            levels(*day->Second);
  return text;
}

// The chart's description follows the pointed day; a step of the keyboard is spoken, once.
void TfrmLongView::ShowReadout(bool byKeyboard) {
  const QString text = ReadoutText();
  // Moving the pointer within one day yields the same text again; stopping here keeps a screen
  // reader from being told twice.
  if (lblReadout->text() == text) return;
  lblReadout->setText(text);
  chart_->setAccessibleDescription(text);
  if (byKeyboard) Announce(this, text);
}

// Whether the window is open is taken from its visibility, so this has to be called before the
// window is hidden at the program's end.
LongViewSettings TfrmLongView::Settings() const {
  LongViewSettings settings;
  settings.Open = isVisible();
  settings.Days = spnDays->value();
  settings.Curves = chart_->Scene().Curves;
  settings.Palette = cmbPalette->currentIndex();
  settings.ShadeCritical = chkShadeCritical->isChecked();
  settings.With = secondName_;
  // The position includes the frame and the size does not, which is just what move and resize take
  // when ApplySettings restores them.
  settings.Place = QRect(pos(), size());
  return settings;
}

// Each control is set quietly and the scene is built once at the end. The day count is the
// exception: its signal goes straight to the chart and builds no scene. Values from the file are
// brought into range on the way, the days by clamping and the palette by taking all but 1 as the
// standard one.
void TfrmLongView::ApplySettings(const LongViewSettings& settings) {
  spnDays->setValue(ClampedDays(settings.Days));
  for (int curve = 0; curve < kCurveCount; ++curve) {
    const QSignalBlocker quiet(curveChecks_[size_t(curve)]);
    curveChecks_[size_t(curve)]->setChecked(settings.Curves & CurveBit(curve));
  }
  {
    const QSignalBlocker quiet(cmbPalette);
    cmbPalette->setCurrentIndex(settings.Palette == 1 ? 1 : 0);
  }
  {
    const QSignalBlocker quiet(chkShadeCritical);
    chkShadeCritical->setChecked(settings.ShadeCritical);
  }
  secondName_ = settings.With;
  ShowPeople();
  // Nobody being selected means the saved name is not among the people, or that none was saved. It
  // is dropped here, so that someone added later under that name is not chosen unasked.
  if (cmbSecond->currentIndex() == 0) secondName_.clear();
  // A place on no screen now is not taken: the window then opens beside the main window.
  if (settings.Place && TScreen::Areas().Whole.intersects(*settings.Place)) {
    // Has to happen before the first show, since the flag set here is what keeps PlaceFirstTime
    // from moving the window elsewhere.
    resize(settings.Place->size());
    move(settings.Place->topLeft());
    placeRemembered_ = true;
  }
  SceneChanged();
}

// The first time where it was last left, or beside the main window when the screen has room
// there, else centred; then wherever the user left it.
void TfrmLongView::PlaceFirstTime() {
  if (!placeRemembered_) DialogPattern::PlaceBesideMainWindow(*this);
}

void TfrmLongView::setVisible(bool visible) {
  // Told before the window appears, so that it is not first seen in one place and then moved to
  // another.
  if (visible) pattern_->Showing();
  TForm::setVisible(visible);
}

// The chart follows the desktop between a light and a dark palette.
void TfrmLongView::changeEvent(QEvent* event) {
  // The test covers a palette change that arrives while the window is still being built and has no
  // chart.
  if (event->type() == QEvent::PaletteChange && chart_) SceneChanged();
  TForm::changeEvent(event);
}

void TfrmLongView::showEvent(QShowEvent* event) {
  // The dates or the people may have changed while the window was hidden, so the scene is renewed
  // before it is seen. The focus then goes to the chart, ready for the keyboard.
  Follow();
  TForm::showEvent(event);
  chart_->setFocus(Qt::OtherFocusReason);
}

// The span's first and last days; the viewed day when the span reaches beyond the calendar.
QString TfrmLongView::SuggestedName() const {
  // Works on a copy of the chart's scene, so the days named are those of the span now shown, shift
  // included.
  const LongViewScene scene = chart_->Scene();
  const std::optional<std::vector<LongViewDay>> days = LongViewDays(scene);
  if (!days || days->empty()) return SuggestedFileName(scene.ViewDate, scene.ViewDate, u"png");
  return SuggestedFileName(days->front().Date, days->back().Date, u"png");
}

// Asks for a path, writes the file in the form it calls for and reports a failure in the
// interface's language. An empty path means the user cancelled, and nothing is written or
// remembered.
void TfrmLongView::btSaveAsClick() {
  const QString filters = Lang->Word("dlgPngFilter") + " (*.png);;" + Lang->Word("dlgSvgFilter") +
                          " (*.svg);;" + Lang->Word("dlgPdfFilter") + " (*.pdf);;" +
                          Lang->Word("dlgCsvFilter") + " (*.csv)";
  QString chosenFilter;
  QString path =
      AskSaveFileName(this, Label(btSaveAs->text()),
                      SaveStartPath(host_.SettingsFile(), SuggestedName()), filters, &chosenFilter);
  if (path.isEmpty()) return;
  path = WithFilterSuffix(path, chosenFilter, QStringLiteral("png"));
  // A copy loses its pointed day, so the mark does not end up in the file while the chart on the
  // screen keeps it.
  LongViewScene scene = chart_->Scene();
  scene.Pointer.reset();
  const std::optional<LongViewSaveFailure> failure =
      SaveLongView(path, scene, Texts(), chart_->size(), Lang->Word(QStringLiteral("@BirthDate")));
  // The folder is remembered only after a successful save, so a path that failed does not become
  // the next dialog's start.
  if (!failure) return KeepSaveFolder(host_.SettingsFile(), path);
  using Kind = LongViewSaveFailure::Kind;
  const QString native = QDir::toNativeSeparators(failure->Path);
  switch (failure->What) {
    case Kind::UnknownType:
      return ShowMessage(Lang->Word("msgSaveType").arg(native));
    case Kind::NoDays:
      return ShowMessage(Lang->Word("msgSaveNothing").arg(native));
    case Kind::CannotWrite:
      return ShowMessage(Lang->Word("msgSaveWrite").arg(native));
  }
}

// Paints the whole page on the printer it is given. At 1200 dots per inch the scale is 12.5, so a
// page 13200 dots wide is laid out as 1056 units.
void TfrmLongView::PaintPage(QPrinter& printer) {
  QPainter painter(&printer);
  // In the screen's units, so that the page is laid out as the window is.
  const qreal scale = printer.resolution() / 96.0;
  painter.scale(scale, scale);
  painter.setFont(LongViewFont());
  const QRectF page(QPointF(0, 0), QSizeF(printer.width() / scale, printer.height() / scale));
  LongViewScene scene = chart_->Scene();
  scene.Pointer.reset();
  // When the span has no days to give, the page is still painted, with an empty list.
  PaintLongViewPage(painter, page, scene, LongViewDays(scene).value_or(std::vector<LongViewDay>{}),
                    Texts(), Lang->Word(QStringLiteral("@BirthDate")));
}

// The preview asks for the page whenever it needs it anew, for instance after a change of paper,
// so painting hangs on its signal instead of being done once. The printer and the preview are
// local objects, which is enough because exec returns only when the preview is closed.
void TfrmLongView::btPrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  QPrintPreviewDialog preview(&printer, this);
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* target) { PaintPage(*target); });
  preview.exec();
}
