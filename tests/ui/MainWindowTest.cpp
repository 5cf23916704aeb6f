/*
 * Checks the main window's three sizes, its state at start, its repainting, its component names
 * and where the keyboard focus goes. The size tests run each command from several starting sizes
 * and compare geometry, visibility and the drawing state that the window reports. The start test
 * draws a second chart with the same dates and compares it with the screen pixel by pixel. Tests
 * that depend on visibility, painting, activation or focus show the window first and wait where
 * the window system answers later; the others read a window that was never shown.
 */
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "MainWindowFixture.h"
#include "chart/ChartRenderer.h"
#include "platform/FormatDateTime.h"

namespace {

// One size command and what it must lead to. The outer size includes the drawn frame and title
// bar, while the chart's rectangle is relative to the widget that holds it.
struct SizeCase {
  void (TfrmMain::*command)();
  QSize outer;
  QRect chart;
  bool barsShown;
  int curveWidth;
};

class WindowSizes : public MainWindowTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(WindowSizes, SetOuterSizeChartPlaceBarsAndCurveWidth) {
  const SizeCase& c = GetParam();
  // isVisible() is false for any child of a hidden window, so the bars could not be told apart
  // without showing it.
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QPoint corner = window->pos();
  // From each other size, and from a size the user dragged the window to.
  for (void (TfrmMain::*before)() :
       {&TfrmMain::mnyLittleClick, &TfrmMain::mnyNormalClick, &TfrmMain::mnyBigClick}) {
    (window.get()->*before)();
    // Leaves a size that belongs to none of the three commands, so the command under test cannot
    // pass by finding its size already set.
    window->resize(300, 300);
    (window.get()->*c.command)();
    EXPECT_EQ(window->size(), c.outer);
    EXPECT_EQ(window->pos(), corner) << "the window keeps its top-left corner";
    EXPECT_EQ(Map()->geometry(), c.chart);
    EXPECT_EQ(Control<QWidget>("pDate")->isVisible(), c.barsShown);
    EXPECT_EQ(Control<QWidget>("PLegende")->isVisible(), c.barsShown);
    EXPECT_EQ(window->State().CurveWidth, c.curveWidth);
    // Fifteen days share the chart's width in whole pixels: 197 gives 13, 285 gives 19 and 450
    // gives 30. A draw made before the resize would leave the old size's day width.
    EXPECT_EQ(window->State().DayWidth, c.chart.width() / 15) << "drawn at its final size";
  }
}

// The client area lies inside a 4-pixel frame, under a 16-pixel title bar and a 20-pixel menu
// bar; the status bar takes its bottom 19 pixels.
INSTANTIATE_TEST_SUITE_P(
    LittleNormalBig, WindowSizes,
    testing::Values(SizeCase{&TfrmMain::mnyLittleClick, {205, 160}, {0, 0, 197, 97}, false, 1},
                    SizeCase{&TfrmMain::mnyNormalClick, {373, 249}, {76, 32, 285, 150}, true, 2},
                    SizeCase{&TfrmMain::mnyBigClick, {537, 339}, {76, 32, 450, 240}, true, 3}));

TEST_F(MainWindowTest, TheLittleChartFollowsTheWindowTheOthersKeepTheirPlace) {
  window->show();
  window->mnyLittleClick();
  window->SetOuterWidth(300);
  window->SetOuterHeight(200);
  // The frame takes 8 pixels of the width, so 300 leaves 292. Of the height, the frame, title,
  // menu and status bar take 8 + 16 + 20 + 19 = 63, so 200 leaves 137.
  EXPECT_EQ(Map()->geometry(), QRect(0, 0, 292, 137));
  EXPECT_EQ(window->State().DayWidth, 292 / 15);
  window->mnyBigClick();
  window->SetOuterWidth(700);
  EXPECT_EQ(Map()->geometry(), QRect(76, 32, 450, 240));
}

TEST_F(MainWindowTest, StartsInTheNormalSizeShowingTheChartForNow) {
  EXPECT_EQ(window->size(), QSize(373, 249));
  EXPECT_EQ(window->windowTitle(), "Ondulor");
  EXPECT_EQ(window->State().ViewDate, kNow);
  // The birth date starts on the clock's whole day, 36595, but with a time of day of its own,
  // about .686 instead of the clock's .625.
  EXPECT_DOUBLE_EQ(BirthDate()->Date(), 36595 + (35810.68648275463 - 35810));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(FormatDateTime("", kNow), "10/03/2000") << "the default date formats";
  EXPECT_EQ(LongDateFormat(), "dd/mm/yyyy");

  // The chart on screen is the chart for now and the birth date in the field.
  TRasterCanvas expected(285, 150);
  ChartTarget target{expected, 285, 150, {}, {}};
  // Uses the window's own inputs: the stopped clock, the date in the field, and 2, the curve width
  // of the Normal size.
  DrawChart(target, kNow, BirthDate()->Date(), 2);
  const TRasterCanvas& shown = Map()->Canvas();
  // Both dimensions must match before the comparison, which reads 285 * 150 pixels from each
  // buffer without checking their sizes.
  ASSERT_EQ(shown.Width(), 285);
  ASSERT_EQ(shown.Height(), 150);
  EXPECT_TRUE(std::equal(shown.Bits(), shown.Bits() + 285 * 150, expected.Bits()));
}

// Grid, zero line and curves come after the last refresh of a draw; the chart must still be
// repainted once more for them to reach the screen.
TEST_F(MainWindowTest, AClickedChartIsRepaintedAfterItsLastRefresh) {
  struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      // Returning false lets the paint go on to the chart; the filter only counts.
      return false;
    }
    int paints = 0;
  } counter;
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // Paints still pending from the first showing are dealt with before the counter is installed, so
  // they are not counted.
  QCoreApplication::processEvents();
  Map()->installEventFilter(&counter);
  window->mapMouseMove(10, 50);
  window->mapClick();
  // The draw repaints the chart while mapClick is still running. Only a paint beyond this number,
  // delivered by the event loop afterwards, shows that the finished picture is brought to the
  // screen.
  const int paintsDuringTheDraw = counter.paints;
  QCoreApplication::processEvents();
  EXPECT_GT(counter.paints, paintsDuringTheDraw);
}

TEST_F(MainWindowTest, ActivationPutsTheVersionInTheCaption) {
  window->show();
  window->activateWindow();
  // The window system grants activation some time after the request, and the caption changes only
  // then.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(window->windowTitle(), "Ondulor      1.1.0.0");
}

TEST_F(MainWindowTest, ControlsMenusAndTextsCarryTheirNames) {
  struct Text {
    const char* name;
    const char* text;
  };
  for (Text t :
       {Text{"Label11", "Look for"}, Text{"Label1", "Birth Date"}, Text{"lblPhysique", "Physical"},
        Text{"lblEmotion", "Emotional"}, Text{"lblIntellectual", "Intellectual"},
        Text{"lblIntuition", "Intuitional"}, Text{"lblaverage", "Average"}}) {
    EXPECT_EQ(Control<QLabel>(t.name)->text(), t.text);
  }
  for (Text t : {Text{"mnyFile", "&File"}, Text{"mnuOptions2", "&Options"},
                 Text{"mnyLangue", "&Langue"}, Text{"mnySize", "Size"}, Text{"N1", "?"}}) {
    EXPECT_EQ(Control<QMenu>(t.name)->title(), t.text);
  }
  for (Text t :
       {Text{"mnySeek", "&Seek"}, Text{"mnyPrint", "&Print"}, Text{"mnyEnglish", "&English"},
        Text{"mnyFrench", "&French"}, Text{"mnySwedish", "&Swedish"}, Text{"mnyFinish", "&Finish"},
        Text{"mnyLittle", "Little"}, Text{"mnyNormal", "Normal"}, Text{"mnyBig", "Big"},
        Text{"mnyWebSite", "Go to &web site"}, Text{"News", "What's new ?"},
        Text{"mnyAbout", "About"}, Text{"mniRestore", "&Restore"}, Text{"mniQuit", "&Quit"}}) {
    EXPECT_EQ(Control<QAction>(t.name)->text(), t.text);
  }
  // These are looked up by name alone, whatever their type, so only their presence is checked.
  for (const char* name : {"MarsCaption1", "mnu_1", "pmnu_1", "pDate", "PLegende", "btRefresh",
                           "BalloonHint1", "VIR"}) {
    EXPECT_NE(window->findChild<QObject*>(name), nullptr) << name;
  }
  EXPECT_EQ(LookFor()->toolTip(), "Here you can enter the date you want to look for your biorythm");
  EXPECT_EQ(BirthDate()->toolTip(), "Enter your Birth Date");
  EXPECT_EQ(Status()->PanelWidth(0), 52);
  EXPECT_EQ(Status()->PanelWidth(1), 50);
}

// Goes through the menu items, which shows that they are connected to the size commands the other
// tests call directly.
TEST_F(MainWindowTest, TheSizeMenuSwitchesSizes) {
  Control<QAction>("mnyBig")->trigger();
  EXPECT_EQ(window->size(), QSize(537, 339));
  Control<QAction>("mnyLittle")->trigger();
  EXPECT_EQ(window->size(), QSize(205, 160));
}

// Keys typed in the Little size must not reach a date field hidden with the date bar.
TEST_F(MainWindowTest, TheLittleSizeTakesTheFocusFromTheHiddenDateFields) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // Each pass ends back in the Normal size, so the second field is visible again and can take the
  // focus.
  for (TDateTimePicker* field : {LookFor(), BirthDate()}) {
    field->setFocus();
    const TDateTime before = field->Date();
    window->mnyLittleClick();
    EXPECT_TRUE(Map()->hasFocus()) << "the chart, shown at every size, takes the keyboard";
    // With no focus widget the keys go to the window itself, as typed keys would, so the check on
    // the date still means something.
    QWidget* typedInto = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    // Up and digits are keys that a date field would act on, so a field that still had the focus
    // would show a changed date.
    QTest::keyClick(typedInto, Qt::Key_Up);
    QTest::keyClicks(typedInto, "1999");
    EXPECT_EQ(field->Date(), before) << field->objectName().toStdString();
    EXPECT_FALSE(field->hasFocus());
    window->mnyNormalClick();
    // Starts from whatever holds the focus after the return to Normal, and accepts either field
    // because the tab order decides which comes first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(LookFor()->hasFocus() || BirthDate()->hasFocus()) << "Tab reaches the fields again";
  }
}

}  // namespace
