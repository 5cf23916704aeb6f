#include "ui/fbio.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <cmath>

#include "chart/ChartRenderer.h"
#include "components/TBalloonHint.h"
#include "model/Cycle.h"
#include "model/CycleMath.h"
#include "model/DateRange.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/FormatDateTime.h"
#include "platform/TScreen.h"
#include "platform/TVersionInfoResource.h"
#include "ui/DayLevelsText.h"
#include "ui/ProgramIcon.h"
#include "ui/ToQColor.h"
#include "ui/UfLongView.h"
#include "ui/UfPeople.h"
#include "ui_fbio.h"

namespace {

constexpr int kStatusPanelWidths[] = {52, 50};
constexpr int kArrowZone = 20;  // pixels from an edge where the pointer turns into an arrow
constexpr int kWeekZone = 35;   // clicks this near an edge step a week
constexpr int kDayZone = 70;    // and this near, a day
constexpr int kDayStep = 1;
// The week zone lies inside the day zone, so a click there takes both steps: this many days
// and the day's one make the week the user sees.
constexpr int kWeekZoneExtraDays = 6;
static_assert(kWeekZoneExtraDays + kDayStep == 7);
constexpr int kLevelLimit = 100;  // percent

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : TForm(parent), ui_(std::make_unique<Ui::frmMain>()) {
  // Before the controls exist, so that they are built and laid out in the one font they show.
  setFont(MsSansSerif8());
  ui_->setupUi(this);
  SetUpControls();
  ConnectEvents();
  SetUpShell();
  SetUpKeyboard();
  SetUpLanguages();
  FormCreate();
  SetUpReminders();
}

// Closing on the way out takes the focus off the chart when only the QWidget part is left: the
// chart must not call back into this window then.
TfrmMain::~TfrmMain() {
  disconnect(ui_->map, nullptr, this, nullptr);
}

// What the form file cannot say: the legend's font in pixels, colours from the cycle table, the
// parts of the frame, alignments, status panels and the components that are not controls.
void TfrmMain::SetUpControls() {
  setWindowIcon(ProgramIcon());
  SetSizeable(true);
  SetCaptionBar(ui_->MarsCaption1);
  SetMenuBar(ui_->mnu_1);
  SetClientArea(ui_->ClientArea);
  SetAlign(ui_->pDate, TAlign::alTop);
  SetAlign(ui_->StatusBar, TAlign::alBottom);
  ui_->ClientArea->setMouseTracking(true);
  ui_->ClientArea->installEventFilter(this);
  // Moves over a control are the control's own, not the window's.
  for (QWidget* control : {static_cast<QWidget*>(ui_->pDate), static_cast<QWidget*>(ui_->PLegende),
                           static_cast<QWidget*>(ui_->StatusBar)}) {
    control->setAttribute(Qt::WA_NoMousePropagation);
  }

  ui_->Label11->setFont(Arial8());
  ui_->Label1->setFont(Arial8());
  // A screen reader names each date field after its label, in the interface's language.
  ui_->Label11->setBuddy(ui_->DateLookFor);
  ui_->Label1->setBuddy(ui_->TheDate);
  const std::pair<QLabel*, TColor> legend[] = {
      {ui_->lblPhysique, CycleTable(TCycle::cyPhysical).Color},
      {ui_->lblEmotion, CycleTable(TCycle::cyEmotional).Color},
      {ui_->lblIntellectual, CycleTable(TCycle::cyIntellectual).Color},
      {ui_->lblIntuition, CycleTable(TCycle::cyIntuitional).Color},
      {ui_->lblaverage, kAverageInfo.Color}};
  for (const auto& [label, color] : legend) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    label->setPalette(palette);
    label->adjustSize();
  }

  ui_->StatusBar->setFixedHeight(19);
  for (int width : kStatusPanelWidths)
    ui_->StatusBar->AddPanel(width);

  BalloonHint1 = new TBalloonHint(this);
  BalloonHint1->setObjectName("BalloonHint1");
  VIR = new TVersionInfoResource(this);
  VIR->setObjectName("VIR");
  ui_->DateLookFor->setFocus();
}

void TfrmMain::ConnectEvents() {
  connect(ui_->map, &TImage::OnMouseMove, this, &TfrmMain::mapMouseMove);
  connect(ui_->map, &TImage::OnClick, this, &TfrmMain::mapClick);
  connect(ui_->DateLookFor, &TDateTimePicker::OnChange, this, &TfrmMain::DrawAll2);
  connect(ui_->TheDate, &TDateTimePicker::OnChange, this, &TfrmMain::DrawAll2);
  connect(ui_->DateLookFor, &TDateTimePicker::OnDblClick, this, &TfrmMain::DateLookForDblClick);
  connect(ui_->btRefresh, &THemisphereButton::OnClick, this, &TfrmMain::btRefreshClick);
  connect(ui_->mnyLittle, &QAction::triggered, this, &TfrmMain::mnyLittleClick);
  connect(ui_->mnyNormal, &QAction::triggered, this, &TfrmMain::mnyNormalClick);
  connect(ui_->mnyBig, &QAction::triggered, this, &TfrmMain::mnyBigClick);
  connect(ui_->mnyPrint, &QAction::triggered, this, &TfrmMain::mnyPrintClick);
  connect(ui_->mnySeek, &QAction::triggered, this, &TfrmMain::mnySeekClick);
  connect(ui_->mnyPeople, &QAction::triggered, this, &TfrmMain::mnyPeopleClick);
  connect(ui_->mnySaveChart, &QAction::triggered, this, &TfrmMain::mnySaveChartClick);
  connect(ui_->mnyLongView, &QAction::triggered, this, &TfrmMain::mnyLongViewClick);
#ifndef QT_NO_SESSIONMANAGER
  // The session manager's "save yourself" before a logout it may end with a kill.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TfrmMain::SaveSettings);
#endif
}

void TfrmMain::FormCreate() {
  // Dates the program writes without a pattern of its own read alike whatever the system's
  // regional settings; the date fields keep the system's order.
  ShortDateFormat() = QStringLiteral("dd/mm/yyyy");
  LongDateFormat() = QStringLiteral("dd/mm/yyyy");
  LoadSettings();
  mnyNormalClick();
  TScreen::SetCursor(crChartLeft, LoadCursorResource(":/MYLEFT"));
  TScreen::SetCursor(crChartRight, LoadCursorResource(":/MYRIGHT"));
  state_.ViewDate = Now();
  ui_->DateLookFor->SetDate(state_.ViewDate);
  // The Normal size drew the chart before the viewed date was set: draw the one for now.
  DrawChart();
}

void TfrmMain::FormActivate() {
  setWindowTitle(QStringLiteral("Ondulor      ") + VIR->FileVersion());
}

void TfrmMain::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  TForm::changeEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  SaveSettings();
  event->accept();
  // The program ends with its main window, whichever dialogs are still shown.
  QCoreApplication::quit();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  TForm::resizeEvent(event);
  FormResize();
}

void TfrmMain::FormResize() {
  ui_->map->Refresh();
  DrawChart();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->ClientArea && event->type() == QEvent::MouseMove) FormMouseMove();
  return TForm::eventFilter(watched, event);
}

void TfrmMain::DrawChart() {
  TImage* map = ui_->map;
  // The pointer, the hit zones and the readout work in the chart's own pixels, whatever the
  // density of the screen it is drawn for.
  static_cast<ChartGeometry&>(state_) = ComputeChartGeometry(map->width(), map->height());
  TRasterCanvas& canvas = map->Canvas();
  ChartTarget target{canvas,
                     canvas.Width(),
                     canvas.Height(),
                     [map] { map->Refresh(); },
                     [](std::string_view text) {
                       ShowMessage(QString::fromUtf8(text.data(), qsizetype(text.size())));
                     },
                     map->PixelRatio()};
  ::DrawChart(target, state_.ViewDate, ui_->TheDate->Date(), state_.CurveWidth);
  // Grid, zero line and curves came after the last refresh: they reach the screen with the
  // next ordinary repaint.
  map->update();
  // The readout is of the day under the pointer, also when the chart moves under a still one.
  if (map->underMouse()) {
    const QPoint pointer = map->mapFromGlobal(QCursor::pos());
    mapMouseMove(pointer.x(), pointer.y());
  }
  ShowKeyPointer();
  UpdateChartDays();
  if (frmLongView_ && frmLongView_->isVisible()) frmLongView_->Follow();
}

// The chart in its own pixels, as the screen shows it at the ordinary density.
QImage TfrmMain::ChartPicture() const {
  const TImage* map = ui_->map;
  if (map->PixelRatio() == 1) return map->Picture();
  return ChartImage(CurrentChart());
}

ChartView TfrmMain::CurrentChart() const {
  const TImage* map = ui_->map;
  return {state_.ViewDate, ui_->TheDate->Date(), map->width(), map->height(), state_.CurveWidth};
}

void TfrmMain::ApplySize(ChartSize chartSize) {
  const ChartSizeInfo& size = SizeInfo(chartSize);
  // A hidden date field would keep the keyboard and take typed dates unseen: the chart, shown
  // at every size, takes it and shows where it is.
  if (!size.BarsShown && ui_->pDate->isAncestorOf(focusWidget()))
    ui_->map->setFocus(Qt::OtherFocusReason);
  ui_->pDate->setVisible(size.BarsShown);
  ui_->PLegende->setVisible(size.BarsShown);
  state_.CurveWidth = size.CurveWidth;
  SetOuterHeight(size.WindowHeight);
  SetOuterWidth(size.WindowWidth);
  SetAlign(ui_->map, size.ChartFillsClient ? TAlign::alClient : TAlign::alNone);
  if (!size.ChartFillsClient)
    ui_->map->setGeometry(size.ChartLeft, size.ChartTop, size.ChartWidth, size.ChartHeight);
  DrawChart();
}

void TfrmMain::mnyLittleClick() {
  ApplySize(ChartSize::Little);
}

void TfrmMain::mnyNormalClick() {
  ApplySize(ChartSize::Normal);
}

void TfrmMain::mnyBigClick() {
  ApplySize(ChartSize::Big);
}

void TfrmMain::mapMouseMove(int X, int Y) {
  state_.PointerX = X;
  state_.PointerY = Y;

  TImage* map = ui_->map;
  const int W = map->width();
  int cursor = crDefault;
  if (X < kArrowZone || X > W - kArrowZone) {
    if (X < kArrowZone) cursor = crChartLeft;
    if (X > W - kArrowZone) cursor = crChartRight;
  }
  map->setCursor(TScreen::Cursor(cursor));
  ShowReadout(X, Y);
  UpdateChartDescription(true);
}

// The coordinates, the day and the level of a point of the chart, in the status bar and the hint.
void TfrmMain::ShowReadout(int X, int Y) {
  ui_->StatusBar->SetPanelText(0, QStringLiteral("%1,%2").arg(X).arg(Y));
  const QString readout = ReadoutAt(X, Y);
  ui_->StatusBar->SetPanelText(1, readout);
  ui_->map->setToolTip(readout);
}

QString TfrmMain::ReadoutAt(int X, int Y) const {
  // A chart shrunk below 15 pixels wide or 2 high has no day width or no amplitude to read by.
  if (state_.DayWidth == 0 || state_.Amplitude == 0) return {};
  const int H = ui_->map->height();
  const int column = X / state_.DayWidth;  // whole columns: the day under the pointer
  const int midRow = H / 2;
  const TDateTime pointerDay = std::trunc(state_.ViewDate - 7) + column;
  // Worked wide: a drag far off the chart must not overflow the row difference.
  const long double ratio = (static_cast<long double>(Y) - midRow) / state_.Amplitude;
  const long double level =
      std::clamp<long double>(-truncl(ratio * 100), -kLevelLimit, kLevelLimit);
  const QString day = FormatDateTime(kReadoutDayFormat, pointerDay);
  if (day.isEmpty()) return {};
  return day + "\r\n    " + QString::number(static_cast<int>(level)) + " %";
}

// The day of a column, whole and in the interface's language, and the levels the chart draws
// there, named as the legend names them. Dates that give no day offset leave the day alone.
QString TfrmMain::DayLevelsAt(int column) const {
  QString day = SpokenDay(InterfaceLocale(), ColumnDay(column));
  if (day.isEmpty()) return {};
  int32_t offset = 0;
  try {
    offset = DayOffset(state_.ViewDate, ui_->TheDate->Date());
  } catch (const EDayOffsetError&) {
    return day;
  }
  const LevelNames names{ui_->lblPhysique->text(), ui_->lblEmotion->text(),
                         ui_->lblIntellectual->text(), ui_->lblIntuition->text(),
                         ui_->lblaverage->text()};
  return DayLevelsText(day, names, DayLevels(int64_t{offset} + column - kViewedDayColumn));
}

TDateTime TfrmMain::ColumnDay(int column) const {
  return std::trunc(state_.ViewDate - 7) + column;
}

// What a screen reader reads of the chart as a whole: the readout under the mouse pointer, or
// else the levels of the viewed day; nothing while the keyboard stands on a day, which is then
// the chart's focus and read as its own.
void TfrmMain::UpdateChartDescription(bool mouseOnChart) {
  QString description;
  if (!keyColumn_) {
    if (mouseOnChart || ui_->map->underMouse())
      description = ReadoutAt(state_.PointerX, state_.PointerY);
    if (description.isEmpty()) description = DayLevelsAt(kViewedDayColumn);
  }
  ui_->map->Describe(description.simplified());
}

// The day columns as a screen reader reads them, each known by its day: a step of the keyboard
// pointer or of the chart is heard as a move to another day, once.
void TfrmMain::UpdateChartDays() {
  QList<TImage::ReadPart> days;
  const int height = ui_->map->height();
  for (int column = 0; column < kDayColumns; ++column) {
    days.push_back({static_cast<qint64>(ColumnDay(column)), DayLevelsAt(column),
                    QRect(column * state_.DayWidth, 0, state_.DayWidth, height)});
  }
  ui_->map->SetReadParts(std::move(days), keyColumn_);
  UpdateChartDescription();
}

void TfrmMain::FormMouseMove() {
  ui_->StatusBar->SetPanelText(0, QString());
}

// The four zones overlap on purpose: near an edge a week step and a day step add up.
void TfrmMain::mapClick() {
  const int W = ui_->map->width();
  const int x = state_.PointerX;
  TDateTime viewDate = state_.ViewDate;
  if (x > W - kWeekZone) viewDate += kWeekZoneExtraDays;
  if (x < kWeekZone) viewDate -= kWeekZoneExtraDays;
  if (x < kDayZone) viewDate -= kDayStep;
  if (x > W - kDayZone) viewDate += kDayStep;
  ShowViewDate(viewDate);
}

// A step from the keyboard, in the order a click in the outer zone of that edge makes it.
void TfrmMain::StepViewDate(int direction, bool week) {
  TDateTime viewDate = state_.ViewDate;
  if (week) viewDate += direction * kWeekZoneExtraDays;
  viewDate += direction * kDayStep;
  ShowViewDate(viewDate);
}

// The look-for field could not follow the chart past its range, and the two would disagree.
void TfrmMain::ShowViewDate(TDateTime viewDate) {
  if (!InDateRange(viewDate)) return;
  state_.ViewDate = viewDate;
  ui_->DateLookFor->SetDate(state_.ViewDate);
  DrawChart();
}

void TfrmMain::DrawAll2() {
  state_.ViewDate = ui_->DateLookFor->Date();
  DrawChart();
  // The birth date may be what changed: the compatibility shown is with it.
  if (frmPeople_) frmPeople_->ShowCompatibility();
}

void TfrmMain::btRefreshClick() {
  DrawChart();
}

// The field reports the new day, so the chart follows it as it follows a typed date.
void TfrmMain::DateLookForDblClick() {
  ui_->DateLookFor->ChangeDate(Now());
}
