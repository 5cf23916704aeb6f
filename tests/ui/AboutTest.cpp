/*
 * Drives the About box through its real widgets and checks where it appears, what text it holds,
 * which inputs close it and when its logo plays. The fixture builds the main window first, then a
 * box tied to it, and tests show that same box and often reopen it, so state kept across a close
 * can be checked. The logo path is fixed when the box is built, so a test that wants a logo writes
 * the file and then builds the box again. The two parameterised suites run one body over a table
 * of inputs or file contents.
 */
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "MainWindowFixture.h"
#include "files/FilePath.h"
#include "platform/TScreen.h"
#include "support/ScopedSeam.h"
#include "ui/LicenceNotice.h"
#include "ui/UfAbout.h"
#include "ui/WebSite.h"

namespace {

// The About box as the program creates it, beside a main window, reading its logo from an
// empty folder unless a test puts a file there first.
class AboutTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    CreateAbout();
  }
  // The box goes before the base fixture's teardown, because it was built on the main window,
  // which must outlive it.
  void TearDown() override {
    about.reset();
    MainWindowTest::TearDown();
  }
  // May be called again within a test: the new box replaces and deletes the old one, so pointers
  // got earlier from Part, Memo or Ok dangle afterwards. The window must then be given the new
  // address, as it would otherwise keep that of the deleted box.
  void CreateAbout() {
    about = std::make_unique<TfrmAbout>(window.get(), EncodePath(folder.filePath("logo.gif")));
    window->SetAboutDialog(about.get());
  }
  // A missing part is reported by Child, but the callers use the pointer at once, so a renamed
  // widget ends in a crash after that report.
  template <typename T>
  T* Part(const char* name) const {
    return Child<T>(about.get(), name);
  }
  QPlainTextEdit* Memo() const { return Part<QPlainTextEdit>("Memo1"); }
  QPushButton* Ok() const { return Part<QPushButton>("Button1"); }
  // Waits for activation because focus checks and key presses depend on an active window. A failed
  // ASSERT here leaves only this helper; the calling test carries on.
  void ShowActive() {
    about->show();
    about->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about.get()));
  }

  QTemporaryDir folder;
  std::unique_ptr<TfrmAbout> about;
};

TEST_F(AboutTest, AFixedDialogAtItsOwnPlaceWhereverTheMainWindowIs) {
  window->show();
  // Moved well away from the box's expected place, so a position reckoned from the main window
  // would show up as a wrong pos().
  window->move(500, 40);
  ShowActive();
  EXPECT_EQ(about->windowTitle(), "About this program");
  EXPECT_EQ(about->pos(), QPoint(348, 286));
  EXPECT_EQ(about->size(), QSize(247, 240));
  EXPECT_EQ(about->minimumSize(), about->maximumSize());
  const Qt::WindowFlags flags = about->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  // The mask holds both bits, so this passes only when neither button is there.
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(about->windowModality(), Qt::WindowModal);
  EXPECT_EQ(about->font().family(), "MS Sans Serif");
  EXPECT_EQ(about->font().pixelSize(), 11);

  EXPECT_EQ(Part<QLabel>("GIFImage1")->geometry(), QRect(8, 8, 165, 69));
  EXPECT_EQ(Memo()->geometry(), QRect(8, 80, 233, 153));
  EXPECT_EQ(Ok()->geometry(), QRect(176, 8, 65, 25));
  EXPECT_EQ(Ok()->text(), "&Ok");
  EXPECT_FALSE(Ok()->isDefault());
  EXPECT_FALSE(Memo()->isReadOnly());
  EXPECT_EQ(Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(about->focusWidget(), Memo());
  QTest::keyClick(Memo(), Qt::Key_Tab);
  EXPECT_EQ(about->focusWidget(), Ok()) << "the memo comes first in the tab order, then Ok";
}

// Its place is kept in logical pixels; a work area with too few of them for it (a 1280 x 1024
// screen at 192 DPI has 640 x 512) moves it up and left only as far as keeps its frame whole.
TEST_F(AboutTest, StaysWholeOnAScreenTooSmallForItsPlace) {
  struct Case {
    QRect work;
    bool keepsLeft, keepsTop;
  };
  // The box is 247 x 240 at (348, 286), before its frame is counted. In 640 x 482 its right edge,
  // 595, fits but its bottom, 526, does not, so only the top moves. In the third area it fits
  // neither way, and being taller than the 200 available it is held at the area's top, 30.
  for (const Case& c :
       {Case{QRect(0, 0, 1280, 994), true, true}, Case{QRect(0, 0, 640, 482), true, false},
        Case{QRect(100, 30, 300, 200), false, false}}) {
    SCOPED_TRACE(c.work.width());
    // Set before the box is shown, since the place is worked out at showing; the previous areas
    // return at the end of each pass.
    const ScopedSeam<std::optional<ScreenAreas>> screen(TScreen::SetAreas,
                                                        ScreenAreas{c.work, c.work});
    ShowActive();
    const QRect frame = about->frameGeometry();
    // QRect::right() is the last column inside, so one is added to get the edge: 100 + 300 = 400
    // for the third area.
    EXPECT_EQ(frame.left(), c.keepsLeft ? 348 : c.work.right() + 1 - frame.width());
    EXPECT_EQ(frame.top(),
              c.keepsTop ? 286 : std::max(c.work.top(), c.work.bottom() + 1 - frame.height()));
    // Hidden so that the next pass shows it afresh and has it placed by the new work area.
    about->hide();
  }
}

// Eleven lines of credits, then the copyright and licence notice that --version prints too.
TEST_F(AboutTest, ElevenCreditLinesWithTheWebSiteThenTheLicenceNotice) {
  const QStringList lines = Memo()->toPlainText().split('\n');
  // Eleven credit lines, indices 0 to 10, and five of notice, which mid(11) picks out below.
  ASSERT_EQ(lines.size(), 16);
  EXPECT_TRUE(lines[0].startsWith("Ondulor"));
  EXPECT_TRUE(lines[2].contains(kContactMail));
  EXPECT_TRUE(lines[3].contains(kWebSiteUrl));
  for (int empty : {4, 9, 10})
    EXPECT_TRUE(lines[empty].isEmpty()) << empty;
  EXPECT_TRUE(lines[11].startsWith("Copyright (C) "));
  EXPECT_TRUE(lines[11].endsWith("Licence: GPL-3.0-or-later"));
  EXPECT_EQ(lines.mid(11), LicenceNotice());
  EXPECT_TRUE(lines.last().contains("NO WARRANTY"));
}

// One way of trying to close the box. The widgets are passed to act as arguments because the table
// is built before any fixture exists.
struct KeyCase {
  const char* name;
  std::function<void(TfrmAbout&, QPlainTextEdit&, QPushButton&)> act;
  bool closes;
};

class AboutKeys : public AboutTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(AboutKeys, OnlyOkAndTheCloseButtonClose) {
  ShowActive();
  GetParam().act(*about, *Memo(), *Ok());
  // A mnemonic presses the button for a moment before it clicks.
  const bool closed = QTest::qWaitFor([this] { return !about->isVisible(); }, 300);
  // A case that must not close the box uses up the whole 300 ms wait before it gets here.
  EXPECT_EQ(closed, GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AboutKeys,
    testing::Values(KeyCase{"Escape",
                            [](TfrmAbout& a, QPlainTextEdit&, QPushButton&) {
                              QTest::keyClick(&a, Qt::Key_Escape);
                            },
                            false},
                    KeyCase{"EscapeInTheMemo",
                            [](TfrmAbout&, QPlainTextEdit& m, QPushButton&) {
                              QTest::keyClick(&m, Qt::Key_Escape);
                            },
                            false},
                    KeyCase{"ReturnInTheMemo",
                            [](TfrmAbout&, QPlainTextEdit& m, QPushButton&) {
                              const int blocks = m.blockCount();
                              QTest::keyClick(&m, Qt::Key_Return);
                              // Shows that the key reached the memo and was used there, not merely
                              // that the box stayed open.
                              EXPECT_EQ(m.blockCount(), blocks + 1) << "a new line";
                            },
                            false},
                    KeyCase{"AltO",
                            [](TfrmAbout&, QPlainTextEdit& m, QPushButton&) {
                              QTest::keyClick(&m, Qt::Key_O, Qt::AltModifier);
                            },
                            true},
                    KeyCase{"ClickOk",
                            [](TfrmAbout&, QPlainTextEdit&, QPushButton& ok) {
                              QTest::mouseClick(&ok, Qt::LeftButton);
                            },
                            true},
                    KeyCase{"ReturnOnOk",
                            [](TfrmAbout&, QPlainTextEdit&, QPushButton& ok) {
                              ok.setFocus();
                              QTest::keyClick(&ok, Qt::Key_Return);
                            },
                            true},
                    KeyCase{"TitleBarClose",
                            [](TfrmAbout& a, QPlainTextEdit&, QPushButton&) { a.close(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutTest, TypedTextAndScrollPositionSurviveReopening) {
  ShowActive();
  Memo()->moveCursor(QTextCursor::End);
  QTest::keyClicks(Memo(), "my notes");
  // Eight more lines make the text taller than the memo. The scroll bar clamps its value to its
  // range, so without room for 3 the position check at the end could not hold.
  for (int line = 0; line < 8; ++line) {
    QTest::keyClick(Memo(), Qt::Key_Return);
    QTest::keyClicks(Memo(), "line");
  }
  QScrollBar* bar = Memo()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(3);
  const QString text = Memo()->toPlainText();
  QTest::mouseClick(Ok(), Qt::LeftButton);
  ASSERT_FALSE(about->isVisible());

  ShowActive();
  EXPECT_EQ(Memo()->toPlainText(), text);
  EXPECT_TRUE(text.contains("my notes"));
  EXPECT_EQ(bar->value(), 3);
}

TEST_F(AboutTest, TheMenuShowsItModally) {
  bool shownModal = false;
  // Queued before the menu click, which does not return while the box is open. The timer fires
  // inside that wait, notes the modal state and closes the box; without it the test would hang.
  QTimer::singleShot(0, about.get(), [&] {
    shownModal = about->isVisible() && QApplication::activeModalWidget() == about.get();
    about->Button1Click();
  });
  window->mnyAboutClick();
  EXPECT_TRUE(shownModal);
  EXPECT_FALSE(about->isVisible());
}

// Created hidden at start-up, the box leaves the program asleep until it is opened.
TEST_F(AboutTest, TheLogoPlaysFromItsFirstFrameOnlyWhileTheBoxIsOpen) {
  // The copy must come before CreateAbout: the box made in SetUp found an empty folder and has no
  // movie.
  ASSERT_TRUE(QFile::copy(ONDULOR_LOGO, folder.filePath("logo.gif")));
  CreateAbout();
  const QMovie* movie = Part<QLabel>("GIFImage1")->movie();
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->state(), QMovie::NotRunning);
  // The second opening matters most: the first one ended past frame 0, so starting there again
  // proves a rewind and not just a resume.
  for (int opening = 1; opening <= 2; ++opening) {
    ShowActive();
    EXPECT_EQ(movie->state(), QMovie::Running) << opening;
    EXPECT_EQ(movie->currentFrameNumber(), 0) << opening;
    ASSERT_TRUE(QTest::qWaitFor([movie] { return movie->currentFrameNumber() > 0; }, 5000));
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_EQ(movie->state(), QMovie::NotRunning) << opening;
  }
}

struct LogoCase {
  const char* name;
  const char* content;  // nullptr: no file at all
};

class AboutLogo : public AboutTest, public testing::WithParamInterface<LogoCase> {};

TEST_P(AboutLogo, AnUnusableLogoLeavesAnEmptyAreaAndNoMessage) {
  // With no content the box from SetUp already fits the case. Otherwise the file is closed first,
  // so that its bytes are on disk when the new box reads them.
  if (GetParam().content) {
    QFile file(folder.filePath("logo.gif"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().content);
    file.close();
    CreateAbout();
  }
  ShowActive();
  const QLabel* logo = Part<QLabel>("GIFImage1");
  EXPECT_EQ(logo->movie(), nullptr);
  EXPECT_TRUE(logo->pixmap().isNull());
  EXPECT_FALSE(logo->autoFillBackground()) << "the dialog shows through";
  EXPECT_TRUE(messages.empty());
  QTest::mouseClick(Ok(), Qt::LeftButton);
  EXPECT_FALSE(about->isVisible());
}

// The second text starts with the letters GIF but lacks the version that completes a GIF
// signature, so a check of the first three bytes alone would be fooled.
INSTANTIATE_TEST_SUITE_P(Files, AboutLogo,
                         testing::Values(LogoCase{"Missing", nullptr},
                                         LogoCase{"NotAGif", "GIF? no, plain text\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
