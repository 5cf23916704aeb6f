// The main window's side of the reminders: the Reminders window, the settings it sets, the
// notifications' Show, and the export of critical days from the File menu.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTimer>

#include "components/TMultiLang.h"
#include "files/FilePath.h"
#include "model/DateRange.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/SaveFileDialog.h"
#include "platform/SessionStart.h"
#include "platform/TTrayIcon.h"
#include "settings/SavedSettings.h"
#include "ui/DialogPattern.h"
#include "ui/Reminders.h"
#include "ui/SaveLocation.h"
#include "ui/UfReminders.h"
#include "ui/WebSite.h"
#include "ui/fbio.h"
#include "ui_fbio.h"

namespace {

constexpr int kExportDays = 365;

// Setting, querying and naming the session entry all build it here, so they agree on one entry. A
// start through it passes --tray.
SessionStartEntry ThisProgram() {
  return {QString::fromLatin1(kApplicationId),
          QString::fromLatin1(kApplicationName),
          QCoreApplication::applicationFilePath(),
          {QStringLiteral("--tray")}};
}

// ChangeReminders compares settings through this, so two that differ only in LastDay count as the
// same and cause no write of the settings.
ReminderSettings WithoutLastDay(ReminderSettings settings) {
  settings.LastDay.reset();
  return settings;
}

}  // namespace

// Nothing runs for reminders that are off. Those due at start come once the window is up.
void TfrmMain::SetUpReminders() {
  connect(ui_->mnyReminders, &QAction::triggered, this, &TfrmMain::mnyRemindersClick);
  connect(ui_->mnyExportCritical, &QAction::triggered, this, &TfrmMain::mnyExportCriticalClick);
  if (!reminders_.Enabled) return;
  remindersRunning_ = new TReminders(*this);
  // The zero delay holds the call back until the event loop runs. As the timer's context object,
  // remindersRunning_ takes the pending call with it if ChangeReminders deletes it first.
  QTimer::singleShot(0, remindersRunning_, &TReminders::RemindDue);
}

void TfrmMain::mnyRemindersClick() {
  if (!frmReminders_) {
    frmReminders_ = new TfrmReminders(*this, this);
    frmReminders_->SetLanguage(Lang->ActiveLanguage());
  }
  DialogPattern::BringToFront(*frmReminders_);
}

// Takes over new settings in a fixed order: the file, the copy in memory, the session entry, then
// the running reminders. A failed write is reported but stops nothing, so the choice still holds
// for this run.
void TfrmMain::ChangeReminders(const ReminderSettings& settings,
                               std::optional<bool> startWithSession) {
  if (WithoutLastDay(settings) != WithoutLastDay(reminders_)) {
    const QByteArray failed = WriteReminderSettings(settingsPlace_, settings);
    if (!failed.isEmpty())
      ShowMessage(Word("msgNotWritten").arg(QDir::toNativeSeparators(DecodePath(failed))));
  }
  reminders_ = settings;
  // Without a value the session entry stays as it is; false is a value too and is passed on.
  if (startWithSession && !SetStartsWithSession(ThisProgram(), *startWithSession))
    ShowMessage(
        Word("msgNotWritten").arg(QDir::toNativeSeparators(SessionStartPlace(ThisProgram()))));
  if (!reminders_.Enabled) {
    // The pointer is cleared with the object, since a later call that turns reminders on makes a
    // new one only when it is null.
    delete remindersRunning_;
    remindersRunning_ = nullptr;
    return;
  }
  if (!remindersRunning_) remindersRunning_ = new TReminders(*this);
  // Called for a TReminders that was already running as well, so changed settings are acted on at
  // once.
  remindersRunning_->RemindDue();
}

bool TfrmMain::StartsWithSession() const {
  // The :: reaches the free function; the bare name would find this member, which takes no
  // argument.
  return ::StartsWithSession(ThisProgram());
}

// A file that cannot take it only means a reminder may come again at the next start.
void TfrmMain::RemindedTo(int32_t day) {
  reminders_.LastDay = day;
  WriteLastReminded(settingsPlace_, day);
}

void TfrmMain::ShowDay(int32_t day) {
  DialogPattern::BringToFront(*this);
  // A day out of range still brings the window to the front, but the look-for date stays.
  if (InDateRange(day)) ui_->DateLookFor->ChangeDate(day);
}

int32_t TfrmMain::BirthDay() const {
  return static_cast<int32_t>(WholeDay(ui_->TheDate->Date()));
}

CriticalDaysWords TfrmMain::CriticalWords() const {
  return CriticalDaysWords(*Lang);
}

QString TfrmMain::Word(const char* row) const {
  return Lang->Word(QString::fromLatin1(row));
}

QSystemTrayIcon* TfrmMain::TrayIcon() const {
  return TrayIcon1->SystemIcon();
}

void TfrmMain::mnyExportCriticalClick() {
  const auto today = static_cast<int32_t>(WholeDay(Now()));
  // Both ends count, hence the minus one: from day 45000 the last day is 45364, which makes 365
  // days.
  const int32_t lastDay = today + kExportDays - 1;
  const QString filter = Word("dlgIcsFilter") + QStringLiteral(" (*.ics)");
  QString path = AskSaveFileName(
      this, ui_->mnyExportCritical->text().remove('&'),
      SaveStartPath(settingsPlace_, SuggestedFileName(today, lastDay, u"ics")), filter, nullptr);
  if (path.isEmpty()) return;
  path = WithFilterSuffix(path, filter, QStringLiteral("ics"));
  const CriticalDaysWords words = CriticalWords();
  // The birth date in the main window is joined to the People list, so the export works with an
  // empty list too.
  const std::vector<PersonDay> days =
      CriticalDaysOf(BirthDateAndPeople(BirthDay(), people_.People(), words.Me()), today, lastDay);
  const QByteArray calendar =
      ICalendarText(CriticalDayEvents(days, words), QDateTime::currentDateTimeUtc());
  // A value here is the reason for a failure. The folder is remembered only after a successful
  // write.
  if (const std::optional<QString> reason = WriteCalendar(EncodePath(path), calendar))
    return ShowMessage(Word("msgSaveWrite").arg(QDir::toNativeSeparators(path), *reason));
  KeepSaveFolder(settingsPlace_, path);
}
