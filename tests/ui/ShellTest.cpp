#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "MainWindowFixture.h"
#include "files/FilePath.h"
#include "platform/TTrayIcon.h"
#include "platform/TextFileViewer.h"
#include "ui/UfAbout.h"
#include "ui/WebSite.h"

namespace {

struct Placement {
  QRect screen;
  QSize window;
  QPoint place;
};

class RestorePlacement : public testing::TestWithParam<Placement> {};

TEST_P(RestorePlacement, FiveFromTheRightThirtyTwoFromTheBottomUnclamped) {
  EXPECT_EQ(RestorePlace(GetParam().screen, GetParam().window), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RestorePlacement,
    testing::Values(Placement{{0, 0, 1280, 1024}, {373, 249}, {902, 743}},
                    Placement{{0, 0, 800, 600}, {537, 339}, {258, 229}},
                    // A screen smaller than the window: past its left and top edges.
                    Placement{{0, 0, 300, 200}, {373, 249}, {-78, -81}},
                    // A primary screen that does not start at the desktop's origin.
                    Placement{{1920, 0, 1280, 1024}, {205, 160}, {2990, 832}}));

class ShellTest : public MainWindowTest {
 protected:
  QPoint RestoredPlace() const { return RestorePlace(kScreen.Whole, window->size()); }
  QSystemTrayIcon* Tray() const { return Control<TTrayIcon>("TrayIcon1")->SystemIcon(); }
  // What the running tray host sends to bring the window back (see TTrayIconTest for both kinds).
  static QSystemTrayIcon::ActivationReason RestoreRequest() {
    return TrayHostReportsDoubleClicks() ? QSystemTrayIcon::DoubleClick : QSystemTrayIcon::Trigger;
  }
};

TEST_F(ShellTest, RestoreMovesShowsAndKeepsTheSize) {
  window->mnyBigClick();
  window->move(10, 10);
  window->mniRestoreClick();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->size(), QSize(537, 339));
  EXPECT_EQ(window->pos(), QPoint(738, 653)) << "by the whole screen, over the panel";
}

TEST_F(ShellTest, RestoreBringsAMinimisedWindowBack) {
  window->show();
  window->move(10, 10);
  window->showMinimized();
  emit Tray()->activated(RestoreRequest());
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isMinimized());
  EXPECT_EQ(window->pos(), RestoredPlace());
}

TEST_F(ShellTest, TheTrayIconRestoresOnItsHostsRequestOnly) {
  window->show();
  window->move(10, 10);
  emit Tray()->activated(QSystemTrayIcon::Context);
  EXPECT_EQ(window->pos(), QPoint(10, 10));
  emit Tray()->activated(RestoreRequest());
  EXPECT_EQ(window->pos(), RestoredPlace());
  EXPECT_EQ(Tray()->contextMenu(), Control<QMenu>("pmnu_1"));
  EXPECT_TRUE(Tray()->toolTip().isEmpty());
}

// Quit from the tray menu while the About box is modal: the main window gets its close, which
// writes the settings, and the program's event loop ends, nested dialog loop and all.
TEST_F(ShellTest, QuitWhileTheAboutBoxIsOpenWritesTheSettingsAndEndsTheProgram) {
  QTemporaryDir noLogo;
  TfrmAbout about(window.get(), EncodePath(noLogo.filePath("logo.gif")));
  window->SetAboutDialog(&about);
  window->mnyFrenchClick();  // so that the file shows this run's choice, not a default
  window->show();
  struct CloseSpy : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      closes += event->type() == QEvent::Close;
      return false;
    }
    int closes = 0;
  } spy;
  window->installEventFilter(&spy);
  bool aboutWasModal = false;
  QTimer::singleShot(0, window.get(), [this] { window->mnyAboutClick(); });
  QTimer::singleShot(0, window.get(), [&] {
    aboutWasModal = QApplication::activeModalWidget() == &about;
    Control<QAction>("mniQuit")->trigger();
  });
  QTimer guard;  // a loop that would not end fails the test instead of hanging it
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  guard.start(10000);

  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(aboutWasModal);
  EXPECT_EQ(spy.closes, 1);
  EXPECT_FALSE(window->isVisible());
  QFile settings(SettingsPath());
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  EXPECT_EQ(settings.readAll(),
            "[Options]\r\nLast BirthDate=36595\r\nLast Use=36595\r\nLang=1\r\n");
}

// Opened URLs are taken here instead of by the desktop, and on Windows the programs started. A
// taker that refuses stands for a desktop that could start no program: it names a method that
// does not exist, so QDesktopServices::openUrl reports false.
class UrlTaker : public QObject {
  Q_OBJECT

 public:
  explicit UrlTaker(bool takes = true) {
    for (const char* scheme : {"https", "file"})
      QDesktopServices::setUrlHandler(scheme, this, takes ? "Take" : "NoSuchMethod");
#ifdef _WIN32
    takes_ = takes;
#endif
  }
  ~UrlTaker() override {
    for (const char* scheme : {"https", "file"})
      QDesktopServices::unsetUrlHandler(scheme);
  }
  Q_INVOKABLE void Take(const QUrl& url) {
    urls.push_back(url);
  }
  std::vector<QUrl> urls;
#ifdef _WIN32
  std::vector<std::pair<QString, QString>> started;  // the program and its command line

 private:
  bool takes_ = true;
  const ScopedSeam<ProgramStart> start_{SetProgramStart,
                                        [this](const QString& program, const QString& line) {
                                          started.emplace_back(program, line);
                                          return takes_;
                                        }};
#endif
};

TEST_F(ShellTest, TheWebSiteAndTheReleaseNotesGoToTheDesktop) {
  UrlTaker taker;
  Control<QAction>("mnyWebSite")->trigger();
  ASSERT_EQ(taker.urls.size(), 1u);
  EXPECT_EQ(taker.urls[0], QUrl(kWebSiteUrl));

  // The notes beside the program, not in the working directory, as a document.
  QFile notes(programFolder.filePath("whatsnew.txt"));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.close();
  QTemporaryDir workingDir;
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(workingDir.path()));
  Control<QAction>("News")->trigger();
  QDir::setCurrent(before);
  EXPECT_TRUE(messages.empty());
#ifdef _WIN32
  // In Notepad from the system folder, whatever .txt files open with.
  EXPECT_EQ(taker.urls.size(), 1u);
  ASSERT_EQ(taker.started.size(), 1u);
  const QString notepad = NotepadPath();
  EXPECT_TRUE(notepad.endsWith(QStringLiteral("\\system32\\notepad.exe"), Qt::CaseInsensitive))
      << notepad.toStdString();
  EXPECT_EQ(taker.started[0].first, notepad);
  EXPECT_EQ(taker.started[0].second,
            QStringLiteral("\"%1\" \"%2\"")
                .arg(notepad, QDir::toNativeSeparators(programFolder.filePath("whatsnew.txt"))));
#else
  ASSERT_EQ(taker.urls.size(), 2u);
  EXPECT_EQ(taker.urls[1], QUrl::fromLocalFile(programFolder.filePath("whatsnew.txt")));
#endif
}

// A folder whose name is not valid text: the desktop is asked for the file by its bytes.
#ifndef _WIN32
TEST_F(ShellTest, TheReleaseNotesOfAFolderWhoseNameIsNotText) {
  const QByteArray folder = EncodePath(programFolder.path()) + "/caf\xE9/";
  ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
  const int notes = ::open((folder + "whatsnew.txt").constData(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(notes, 0);
  ::close(notes);
  const ScopedSeam<FolderSource> notesFolder(SetProgramFolder, [folder] { return folder; });
  UrlTaker taker;
  Control<QAction>("News")->trigger();
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(taker.urls.size(), 1u);
  EXPECT_EQ(taker.urls[0].toEncoded(),
            "file://" + EncodePath(programFolder.path()) + "/caf%E9/whatsnew.txt");
}
#endif

struct FailedOpen {
  const char* action;
  bool notesPresent;
  bool desktopOpens;
  const char* message;
};

class FailedOpenTest : public ShellTest, public testing::WithParamInterface<FailedOpen> {};

TEST_P(FailedOpenTest, SaysWhatCouldNotBeOpened) {
  const FailedOpen& open = GetParam();
  const QString notes = programFolder.filePath("whatsnew.txt");
  if (open.notesPresent) {
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  UrlTaker taker(open.desktopOpens);
  Control<QAction>(open.action)->trigger();
  EXPECT_TRUE(taker.urls.empty());
  ASSERT_EQ(messages.size(), 1u);
  const QString expected = QString(open.message)
                               .replace("<url>", kWebSiteUrl)
                               .replace("<notes>", QDir::toNativeSeparators(notes));
  EXPECT_EQ(messages[0].toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedOpenTest,
    testing::Values(
        FailedOpen{"mnyWebSite", true, false, "No web browser could be started for <url>"},
        FailedOpen{"News", false, true, "The release notes <notes> are missing"},
        FailedOpen{"News", true, false, "No program could be started to show <notes>"}));

}  // namespace

#include "ShellTest.moc"
#include "support/ScopedSeam.h"
