#pragma once

// The main window (fbio.ui). Names whose meaning is not plain:
//   map            the chart control; mapMouseMove / mapClick read and step it
//   DrawAll2       a date field changed: the chart moves to the look-for date and redraws
//   btRefresh      the hemisphere button on the date bar that redraws the chart
//   DateLookForDblClick  a double click on the look-for field: field and chart back to today
//   FormMouseMove  the pointer is over the window but off the chart: the readout clears
//   Label1, Label11  the captions "Birth Date" and "Look for" on the date bar pDate
//   PLegende       the legend panel; lblPhysique ... lblaverage name the curves
//   N1             the "?" menu; News is its "What's new ?", mnyWebSite its web-site item
//   Label10Click   the web-site item: the home page in the browser
//   mnu_1, pmnu_1  the menu bar, and the notification icon's menu (mniRestore, mniQuit)
//   mnuOptions2, mnyLangue  Options and its language submenu
//   mnyLittle, mnyNormal, mnyBig  the three window sizes
//   mnyFinish      the language Finnish
//   mnyPeople, mnySaveChart  File's "People..." and "Save Chart As..."
//   mnyReminders, mnyExportCritical  Options' "Reminders..." and File's "Export critical days..."
//   VIR            the version reader: the version in the title bar
//   MarsCaption1   the gradient title bar the window paints itself

#include <QImage>
#include <QLocale>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>

#include "chart/ChartGeometry.h"
#include "components/TForm.h"
#include "export/ChartExport.h"
#include "model/TDateTime.h"
#include "settings/LongViewSection.h"
#include "settings/RemindersSection.h"
#include "settings/SettingsLocation.h"
#include "ui/CriticalDaysText.h"
#include "ui/LongViewHost.h"
#include "ui/PeopleHost.h"
#include "ui/SeekTarget.h"

namespace Ui {
class frmMain;
}
class TBalloonHint;
class TMultiLang;
class TVersionInfoResource;
class TTrayIcon;
class TGoToWeb;
class TfrmAbout;
class TfrmPeople;
class TfrmLongView;
class TfrmReminders;
class TReminders;
class QSystemTrayIcon;

// The chart state: the viewed date, the geometry of the last draw, the curves' pen width and
// the pointer's last place over the chart. It lives as long as the main window.
struct ChartState : ChartGeometry {
  TDateTime ViewDate = 0;
  int16_t CurveWidth = 0;
  int32_t PointerX = 0;
  int32_t PointerY = 0;
};

// Where Restore puts a window of the given outer size: 5 pixels from the screen's right edge and
// 32 from its bottom, whatever the work area; a window larger than the screen goes past its
// left or top edge.
QPoint RestorePlace(const QRect& screen, const QSize& window);

// The main window: the date bar, the legend, the chart, the status bar and the menus.
class TfrmMain : public TForm, public TSeekTarget, public TPeopleHost, public TLongViewHost {
  Q_OBJECT

 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  const ChartState& State() const { return state_; }

  void DrawChart();
  QImage ChartPicture() const;
  // What the chart shows now, at the ordinary density.
  ChartView CurrentChart() const;

  // The Size menu's commands.
  void mnyLittleClick();
  void mnyNormalClick();
  void mnyBigClick();

  // The Options ▸ Langue menu's commands.
  void mnyEnglishClick();
  void mnyFrenchClick();
  void mnySwedishClick();
  void mnyFinishClick();

  // The chart's handlers, in chart pixels.
  void mapMouseMove(int X, int Y);
  void mapClick();
  void FormMouseMove();
  void DrawAll2();
  void btRefreshClick();
  void DateLookForDblClick();

  // The keyboard pointer on the chart (fbioKeyboard.cpp): a day column, while the chart has
  // the focus. Left and Right move it; past the outer columns, and with PageUp and PageDown,
  // the chart steps as a click in the matching edge zone does.
  void mapKeyDown(int key);
  void mapFocusChange(bool focused);
  std::optional<int> KeyColumn() const { return keyColumn_; }

  // The File menu's Print command.
  void mnyPrintClick();

  // File > Save Chart As...: the chart as a PNG picture or a CSV table, chosen by the extension.
  void mnySaveChartClick();

  // File > People... shows this window, made at its first use unless one was given before.
  void SetPeopleDialog(TfrmPeople* dialog);
  void mnyPeopleClick();
  PeopleList& People() override { return people_; }
  void UseBirthDay(int32_t day) override;

  // File > Long view... shows the long view, made at its first use; it follows the chart's dates.
  void mnyLongViewClick();
  TfrmLongView* LongView() const;
  TDateTime ViewInstant() const override { return state_.ViewDate; }
  const SettingsPlace& SettingsFile() const override { return settingsPlace_; }
  // At start: the long view again when it was open at the last close.
  void ShowLongViewIfOpenAtClose();

  // Options > Reminders... and the reminders of critical days (fbioReminders.cpp).
  void mnyRemindersClick();
  const ReminderSettings& Reminders() const { return reminders_; }
  // What the Reminders window's OK sets, saved at once; the start with the session only when
  // given.
  void ChangeReminders(const ReminderSettings& settings, std::optional<bool> startWithSession);
  bool StartsWithSession() const;
  // The reminders were told up to this day: remembered at once, so that none comes twice.
  void RemindedTo(int32_t day);
  // A notification's Show: the window in front, Look for set to the day as a typed date is.
  void ShowDay(int32_t day);
  int32_t BirthDay() const;
  CriticalDaysWords CriticalWords() const;
  QString Word(const char* row) const;
  QSystemTrayIcon* TrayIcon() const;

  // File > Export critical days...: everyone's critical days of the coming year as a calendar.
  void mnyExportCriticalClick();

  // File > Seek shows this dialog, created by the program after the main window.
  void SetSeekDialog(QWidget* dialog);
  void mnySeekClick();

  // What the day search reads and moves.
  TDateTime BirthInstant() const override;
  TDateTime LookForInstant() const override;
  void SetLookForDate(TDateTime value) override;
  void ShowLookForDay() override;
  QString FoundText(TDateTime day) const override;

  // The notification icon's menu and the "?" menu (fbioShell.cpp).
  void mniRestoreClick();
  void mniQuitClick();
  void Label10Click();
  void NewsClick();
  void mnyAboutClick();
  void SetAboutDialog(TfrmAbout* about) { frmAbout_ = about; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplySize(ChartSize size);
  void FormCreate();
  void FormActivate();
  void FormResize();
  void LoadSettings();
  void SaveSettings();
  void SetUpControls();
  void SetUpLanguages();
  void LanguageApplied();
  void ConnectEvents();
  void SetUpShell();
  void SetUpKeyboard();
  void SetUpReminders();
  void StepViewDate(int direction, bool week);
  void ShowViewDate(TDateTime viewDate);
  void ShowKeyPointer();
  void ShowReadout(int X, int Y);
  QString ReadoutAt(int X, int Y) const;
  QString DayLevelsAt(int column) const;
  TDateTime ColumnDay(int column) const;
  QLocale InterfaceLocale() const;
  // mouseOnChart: a move over the chart reports it, also before the chart knows it is under the
  // mouse.
  void UpdateChartDescription(bool mouseOnChart = false);
  void MakeLongView();
  void UpdateChartDays();

  std::unique_ptr<Ui::frmMain> ui_;
  TBalloonHint* BalloonHint1 = nullptr;
  TVersionInfoResource* VIR = nullptr;
  TMultiLang* Lang = nullptr;
  TTrayIcon* TrayIcon1 = nullptr;
  TGoToWeb* GoToWeb1 = nullptr;
  TfrmAbout* frmAbout_ = nullptr;
  ChartState state_;
  std::optional<int> keyColumn_;
  QPointer<QWidget> frmSeek_;
  QPointer<TfrmPeople> frmPeople_;
  QPointer<TfrmLongView> frmLongView_;
  std::optional<LongViewSettings> longViewRead_;  // as the settings file last held it
  PeopleList people_;
  std::vector<Person> peopleRead_;  // as the settings file last held them
  ReminderSettings reminders_;
  SettingsPlace settingsPlace_;  // decided by the start's read, for every write of the run
  TReminders* remindersRunning_ = nullptr;  // only while reminders are on
  QPointer<TfrmReminders> frmReminders_;
};
