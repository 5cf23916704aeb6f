/*
 * Opens the long view from the main window's menu and checks what its chart, readout, settings and
 * printed page hold. Each test first calls Start, which writes a settings file and only then
 * creates the main window, and then Open, which triggers the menu item and waits for the view to
 * appear. The main window supplies the viewed day, the birth date and the language, so several
 * tests change something there and read the result in the view. Expected levels come from the
 * cycle model directly rather than from literal numbers.
 */
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>

#include "MainWindowFixture.h"
#include "export/LongViewDays.h"
#include "model/CycleMath.h"
#include "model/DayLevels.h"
#include "settings/IniText.h"
#include "ui/LongViewChart.h"
#include "ui/UfLongView.h"

namespace {

// "Last BirthDate" equals Person1's number, which is how the chart comes to carry the name Anna.
// Jean is there to be chosen as the second person.
const QByteArray kSettings =
    "[Options]\r\nLast BirthDate=27378\r\n[People]\r\nPerson1=27378,Anna\r\n"
    "Person2=30000,Jean\r\n";

class LongViewTest : public MainWindowTest {
 protected:
  // Holds the window back so that Start can put the settings file in place before the constructor
  // runs.
  bool CreatesWindowInSetUp() const override { return false; }

  // A failed ASSERT leaves only this function, not the test that called it, and then no window has
  // been created.
  void Start(const QByteArray& settings = kSettings) {
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settings);
    // Closing flushes the text to disk, which must happen before the window is created.
    file.close();
    CreateWindow();
  }
  // May return null, since EXPECT does not stop the test; callers assert on the result before
  // using it.
  TfrmLongView* Open() {
    Control<QAction>("mnyLongView")->trigger();
    TfrmLongView* view = window->LongView();
    EXPECT_TRUE(view && QTest::qWaitForWindowExposed(view));
    return view;
  }
  // A file that cannot be opened reads as empty, just like one without settings.
  QByteArray Saved() const {
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The first person's levels of the pointed day as the model gives them at the main chart's
  // day offset.
  static TDayLevels ModelLevels(const TfrmMain& main, int relative) {
    const int32_t offset = DayOffset(main.State().ViewDate, main.BirthInstant());
    // The offset is widened before the addition, so the sum cannot overflow 32 bits.
    return DayLevels(int64_t{offset} + relative);
  }
};

TEST_F(LongViewTest, OpensAt35DaysAroundTheViewedDayAndFollowsTheMainWindow) {
  Start();
  TfrmLongView* view = Open();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->windowTitle(), "Long view");
  TLongViewChart* chart = view->Chart();
  // 35 days are 17 before the viewed day, the day itself at index 17, and 17 after.
  ASSERT_EQ(chart->Days().size(), 35u);
  EXPECT_EQ(chart->Days()[17].Relative, 0);
  EXPECT_EQ(chart->Days()[17].Date, WholeDay(kNow));
  EXPECT_EQ(chart->Scene().Name, "Anna");
  // A click seven days on in the main chart moves the long view with it.
  window->mapMouseMove(Map()->width() - 1, 10);
  // The click takes its day from the last mouse move. The chart is 285 pixels wide with 19 to a
  // day, so x = 284 falls in column 14, seven to the right of the viewed day in column 7.
  window->mapClick();
  EXPECT_EQ(view->Chart()->Days()[17].Date, WholeDay(kNow) + 7);
  EXPECT_EQ(view->Chart()->Days()[17].First.Offset,
            DayOffset(window->State().ViewDate, window->BirthInstant()));
}

TEST_F(LongViewTest, KeysMoveThePointerAndZoomAndTheReadoutHoldsTheModelsLevels) {
  Start();
  TfrmLongView* view = Open();
  ASSERT_TRUE(view);
  TLongViewChart* chart = view->Chart();
  chart->setFocus();
  QTest::keyClick(chart, Qt::Key_Right);
  QTest::keyClick(chart, Qt::Key_Right);
  ASSERT_TRUE(chart->PointedDay());
  EXPECT_EQ(chart->PointedDay()->Relative, 2);
  const TDayLevels model = ModelLevels(*window, 2);
  for (size_t i = 0; i < kCycles.size(); ++i)
    EXPECT_EQ(chart->PointedDay()->First.Percent[i], model.Cycles[i]);
  EXPECT_EQ(chart->PointedDay()->First.Average, model.Average);
  const QString readout = view->ReadoutText();
  // Two days after the fixture's stopped clock, 10 March 2000.
  EXPECT_TRUE(readout.startsWith("Sun 12 Mar 2000: Physical ")) << readout.toStdString();
  EXPECT_EQ(chart->accessibleDescription(), readout);
  EXPECT_EQ(view->findChild<QLabel*>("lblReadout")->text(), readout);

  // Each key moves one zoom step: Plus goes from 35 days to 28, and two Minus presses go back
  // through 35 to 42.
  QTest::keyClick(chart, Qt::Key_Plus);
  EXPECT_EQ(view->findChild<QSpinBox*>("spnDays")->value(), 28);
  QTest::keyClick(chart, Qt::Key_Minus);
  QTest::keyClick(chart, Qt::Key_Minus);
  EXPECT_EQ(chart->Days().size(), 42u);
  // Page Down moves the pointer by the whole span, so from day 2 with 42 days shown it lands on
  // 44.
  QTest::keyClick(chart, Qt::Key_PageDown);
  EXPECT_EQ(chart->PointedDay()->Relative, 44);
  EXPECT_EQ(chart->Days().back().Relative, 44);  // the span followed the pointer
  QTest::keyClick(chart, Qt::Key_Home);
  EXPECT_EQ(chart->PointedDay()->Relative, 0);
  EXPECT_EQ(chart->Scene().Shift, 0);
}

TEST_F(LongViewTest, NothingIsWrittenForAWindowNeverOpened) {
  Start();
  window->close();
  // Start's settings have no such section, so one found here could only have been written by the
  // program.
  EXPECT_FALSE(IniHasSection(Saved(), "LongView"));
}

TEST_F(LongViewTest, TheCloseKeepsItsStateAndTheNextStartOpensItAgain) {
  Start();
  TfrmLongView* view = Open();
  ASSERT_TRUE(view);
  view->findChild<QSpinBox*>("spnDays")->setValue(90);
  view->findChild<QComboBox*>("cmbSecond")->setCurrentIndex(2);
  view->findChild<QComboBox*>("cmbPalette")->setCurrentIndex(1);
  ASSERT_TRUE(view->Chart()->Scene().Second);
  EXPECT_EQ(view->Chart()->Scene().Second->Name, "Jean");
  window->close();
  const QByteArray saved = Saved();
  EXPECT_EQ(IniReadValue(saved, "LongView", "Open"), "1");
  EXPECT_EQ(IniReadValue(saved, "LongView", "Days"), "90");
  // The second person is stored by name, not by position in the list.
  EXPECT_EQ(IniReadValue(saved, "LongView", "With"), "Jean");
  EXPECT_EQ(IniReadValue(saved, "LongView", "Palette"), "1");
  // The contract's keys as before.
  EXPECT_EQ(IniReadValue(saved, "Options", "Last BirthDate"), "27378");

  // The first window must be gone before the next is built; assigning over it would construct the
  // new one while the old still exists.
  window.reset();
  CreateWindow();
  window->ShowLongViewIfOpenAtClose();
  ASSERT_TRUE(window->LongView());
  EXPECT_TRUE(window->LongView()->isVisible());
  EXPECT_EQ(window->LongView()->Chart()->Days().size(), 90u);
  ASSERT_TRUE(window->LongView()->Chart()->Scene().Second);
  EXPECT_EQ(window->LongView()->Chart()->Scene().Second->Name, "Jean");
  EXPECT_EQ(window->LongView()->Chart()->Scene().Palette, LongViewPaletteKind::ColourBlindSafe);
}

// The page the print preview shows and the printer gets: vectors alone, with the title.
TEST_F(LongViewTest, PrintsOnePageOfVectors) {
  Start();
  TfrmLongView* view = Open();
  ASSERT_TRUE(view);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(programFolder.filePath("page.pdf"));
  printer.setPageOrientation(QPageLayout::Landscape);
  view->PaintPage(printer);
  // The printer object is still alive here, so PaintPage itself must have ended the painting for
  // the PDF to be complete.
  QFile file(programFolder.filePath("page.pdf"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  // The line end in the pattern keeps "/Type /Pages", the page tree, out of the count.
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 1);
  EXPECT_FALSE(pdf.contains("/Subtype /Image"));
}

// A dark desktop palette turns the chart dark.
TEST_F(LongViewTest, FollowsADarkPalette) {
  Start();
  TfrmLongView* view = Open();
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->Chart()->Scene().Dark);
  QPalette dark = view->palette();
  dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  view->setPalette(dark);
  // Read with no turn of the event loop in between, so the chart has to take up the new palette
  // during setPalette itself.
  EXPECT_TRUE(view->Chart()->Scene().Dark);
}

TEST_F(LongViewTest, SpeaksTheInterfacesLanguage) {
  Start();
  TfrmLongView* view = Open();
  ASSERT_TRUE(view);
  Control<QAction>("mnyFrench")->trigger();
  EXPECT_EQ(view->windowTitle(), "Vue longue");
  EXPECT_EQ(Control<QAction>("mnyLongView")->text(), "&Vue longue...");
  // Nothing moved the pointer, so the switch alone must have rebuilt the readout.
  EXPECT_TRUE(view->ReadoutText().contains("Physique")) << view->ReadoutText().toStdString();
}

}  // namespace
