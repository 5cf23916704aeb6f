/*
 * Drives the reminders window, the jump to a day and the calendar export through a real main
 * window. Each test first calls Start, which writes the settings file and then creates the window
 * over it. Results are mostly read from outside: the settings file, the session's autostart entry
 * and the rows of the list. The reminders window is made by its menu command and looked up again
 * at each access, so Open has to come before Part or Whom.
 */
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

#include "MainWindowFixture.h"
#include "model/CriticalDays.h"
#include "platform/SaveFileDialog.h"
#include "support/ScopedSeam.h"
#include "ui/UfReminders.h"
#include "ui/WebSite.h"

namespace {

// A birth day from `from` on with no double critical day in the week after 10 March 2000, so
// that reminders of double days tell nothing here.
int32_t NoDoubleDayNear(int32_t from) {
  // Tries one birth day after another and returns the first that fits, which may be the given day
  // itself.
  for (int32_t birth = from;; ++birth) {
    bool none = true;
    // Both ends count, so 8 days are checked: the first and the 7 after it, as many as the
    // DaysAhead=7 set below can reach.
    for (int32_t day = 36595; none && day <= 36602; ++day)
      none = CriticalCount(CriticalCycles(day - birth)) < 2;
    if (none) return birth;
  }
}

// Anna's birth date is the Birth Date.
const QByteArray kFamily = [] {
  // The search may move on from 27378, so the number found is written in both places; a fixed one
  // in either could part Anna from the Birth Date.
  const QByteArray anna = QByteArray::number(NoDoubleDayNear(27378));
  return "[Options]\r\nLast BirthDate=" + anna + "\r\nLang=0\r\n[People]\r\nPerson1=" + anna +
         ",Anna\r\nPerson2=" + QByteArray::number(NoDoubleDayNear(30000)) + ",Bo\r\n";
}();

class RemindersTest : public MainWindowTest {
 protected:
  // The window must wait until Start has written the settings it is to read.
  bool CreatesWindowInSetUp() const override { return false; }

  void Start(const QByteArray& settings) {
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settings);
    // Closing flushes QFile's buffer, without which the window could read an empty file.
    file.close();
    CreateWindow();
  }
  QByteArray Saved() const {
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  TfrmReminders* Open() {
    window->mnyRemindersClick();
    return window->findChild<TfrmReminders*>();
  }
  template <typename T>
  T* Part(const char* name) {
    return Child<T>(window->findChild<TfrmReminders*>(), name);
  }
  // The command the session starts, empty when it starts none: an autostart entry on Linux,
  // the user's Run value on Windows.
  QString Autostart() const {
#ifdef Q_OS_WIN
    return QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\"
                                    "CurrentVersion\\Run"),
                     QSettings::NativeFormat)
        .value(QString::fromLatin1(kApplicationName))
        .toString();
#else
    QFile entry(userConfig.filePath(QStringLiteral("autostart/%1.desktop").arg(kApplicationId)));
    return entry.open(QIODevice::ReadOnly) ? QString::fromUtf8(entry.readAll()) : QString();
#endif
  }
  // Each row is its text with + when ticked and - when not, so one comparison checks names, order
  // and ticks.
  QStringList Whom() {
    QStringList rows;
    QListWidget* list = Part<QListWidget>("lstWhom");
    for (int row = 0; row < list->count(); ++row)
      rows << list->item(row)->text() + (list->item(row)->checkState() == Qt::Checked ? "+" : "-");
    return rows;
  }
};

// A close of the program must add neither a settings section nor an autostart entry when the
// reminders were left alone.
TEST_F(RemindersTest, NothingNewForAUserWhoNeverOpensThem) {
  Start(kFamily);
  EXPECT_EQ(Control<QMenu>("mnuOptions2")->actions().last()->text(), "&Reminders...");
  EXPECT_EQ(Control<QMenu>("mnyFile")->actions().last()->text(), "Export critical &days...");
  EXPECT_FALSE(window->findChild<TfrmReminders*>()) << "made at its first use";
  window->close();
  EXPECT_FALSE(Saved().contains("[Reminders]"));
  EXPECT_TRUE(Autostart().isEmpty());
}

TEST_F(RemindersTest, OkKeepsWhatTheWindowShowsAtOnce) {
  Start(kFamily);
  TfrmReminders* reminders = Open();
  ASSERT_TRUE(reminders);
  EXPECT_TRUE(reminders->isVisible());
  // The file has no [Reminders] section, so these are the defaults: off, one day ahead, at 9:00,
  // any critical day, everyone ticked.
  EXPECT_FALSE(Part<QCheckBox>("chkEnabled")->isChecked());
  EXPECT_EQ(Part<QSpinBox>("spnDaysAhead")->value(), 1);
  EXPECT_EQ(Part<QTimeEdit>("edTime")->time(), QTime(9, 0));
  EXPECT_TRUE(Part<QRadioButton>("rbAny")->isChecked());
  EXPECT_FALSE(Part<QCheckBox>("chkAutostart")->isChecked());
  EXPECT_EQ(Whom(), (QStringList{"Anna+", "Bo+"})) << "the Birth Date is Anna's";

  Part<QCheckBox>("chkEnabled")->setChecked(true);
  Part<QSpinBox>("spnDaysAhead")->setValue(7);
  Part<QTimeEdit>("edTime")->setTime(QTime(18, 30));
  Part<QRadioButton>("rbMultiple")->setChecked(true);
  // Row 1 is Bo. Clearing the tick is saved as his name under Exclude, not as a row number.
  Part<QListWidget>("lstWhom")->item(1)->setCheckState(Qt::Unchecked);
  Part<QCheckBox>("chkAutostart")->setChecked(true);
  Part<QPushButton>("btOK")->click();
  EXPECT_FALSE(reminders->isVisible());
  // Read while the main window is still open: OK itself has to write the settings, not the close
  // of the program.
  const QByteArray saved = Saved();
  EXPECT_TRUE(
      saved.contains("[Reminders]\r\nEnabled=1\r\nDaysAhead=7\r\nTime=18:30\r\n"
                     "Only=double\r\nExclude=Bo\r\n"))
      << saved.constData();
  EXPECT_TRUE(Autostart().contains(QStringLiteral(" --tray"))) << Autostart().toStdString();
  EXPECT_TRUE(messages.empty());

  Open();
  EXPECT_TRUE(Part<QCheckBox>("chkEnabled")->isChecked());
  EXPECT_EQ(Whom(), (QStringList{"Anna+", "Bo-"}));
  // The autostart entry made by the first OK serves as the witness from here on: it must outlast
  // both ways of cancelling and go with the last OK.
  Part<QCheckBox>("chkAutostart")->setChecked(false);
  Part<QPushButton>("btCancel")->click();
  EXPECT_FALSE(Autostart().isEmpty()) << "Cancel changes nothing";
  // Return on a focused Cancel cancels; elsewhere it is OK.
  Open();
  Part<QCheckBox>("chkAutostart")->setChecked(false);
  Part<QCheckBox>("chkEnabled")->setChecked(false);
  Part<QPushButton>("btCancel")->setFocus();
  QTest::keyClick(Part<QPushButton>("btCancel"), Qt::Key_Return);
  EXPECT_FALSE(Autostart().isEmpty());
  Open();
  // The changes are made again because the cancel before dropped them.
  Part<QCheckBox>("chkAutostart")->setChecked(false);
  Part<QCheckBox>("chkEnabled")->setChecked(false);
  QTest::keyClick(Part<QSpinBox>("spnDaysAhead"), Qt::Key_Return);
  EXPECT_TRUE(Autostart().isEmpty());
  EXPECT_TRUE(Saved().contains("Enabled=0\r\n"));
}

// 29000 is nobody's birth date in the list, so it gets a row of its own at the top, whose tick
// comes from Me. With kFamily there is no such row, as the date is Anna's.
TEST_F(RemindersTest, TheBirthDateOfNoPersonIsMine) {
  Start(
      "[Options]\r\nLast BirthDate=29000\r\n[People]\r\nPerson1=30000,Bo\r\n"
      "[Reminders]\r\nMe=0\r\n");
  Open();
  EXPECT_EQ(Whom(), (QStringList{"My birth date-", "Bo+"}));
  // The language changes while the window is open: its texts must follow and the ticks must stay.
  window->mnyFrenchClick();
  EXPECT_EQ(window->findChild<TfrmReminders*>()->windowTitle(), "Rappels");
  EXPECT_EQ(Whom(), (QStringList{"Ma date de naissance-", "Bo+"}));
}

TEST_F(RemindersTest, ShowBringsTheWindowToTheDay) {
  Start(kFamily);
  window->hide();
  window->ShowDay(36600);
  EXPECT_TRUE(window->isVisible());
  // Compared as whole days, so a time of day kept in the field makes no difference.
  EXPECT_EQ(WholeDay(LookFor()->Date()), 36600);
  EXPECT_EQ(WholeDay(window->State().ViewDate), 36600) << "the chart follows as a typed date";
}

TEST_F(RemindersTest, ExportsEveryonesCriticalDaysFromTheFileMenu) {
  Start(kFamily);
  const QString path = programFolder.filePath("days");
  // Stands in for the save dialog. The path it returns has no extension, and the file is then
  // looked for with .ics added.
  ScopedSeam<SaveFileAsker> dialog{SetSaveFileAsker,
                                   [&](QWidget*, const QString&, const QString& filters, QString*) {
                                     EXPECT_EQ(filters, "iCalendar file (*.ics)");
                                     return path;
                                   }};
  Control<QAction>("mnyExportCritical")->trigger();
  QFile file(path + ".ics");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray calendar = file.readAll();
  // The settings have no [Reminders] section, so the export must cover both people without
  // reminders being switched on.
  EXPECT_TRUE(calendar.contains("SUMMARY:Anna: "));
  EXPECT_TRUE(calendar.contains("SUMMARY:Bo: "));
  EXPECT_TRUE(messages.empty());
}

}  // namespace
