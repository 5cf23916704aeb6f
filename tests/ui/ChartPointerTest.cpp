#include <QTest>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "MainWindowFixture.h"
#include "platform/TScreen.h"

namespace {

constexpr double kLookForTime = 35807.65319305556 - 35807;  // the look-for field's time of day

struct Readout {
  int x, y;
  const char* coordinates;
  int cursor;
  const char* dayAndLevel;
};

class PointerReadout : public MainWindowTest, public testing::WithParamInterface<Readout> {};

// The Big chart (450 x 240: day width 30, amplitude 96, zero line on row 120) viewing
// 10 March 2000 15:00.
TEST_P(PointerReadout, ShowsCoordinatesDayAndLevel) {
  const Readout& r = GetParam();
  window->mnyBigClick();
  window->mapMouseMove(r.x, r.y);
  EXPECT_EQ(Status()->PanelText(0), r.coordinates);
  EXPECT_EQ(Status()->PanelText(1), r.dayAndLevel);
  EXPECT_EQ(Map()->toolTip(), r.dayAndLevel);
  const QCursor expected = TScreen::Cursor(r.cursor);
  EXPECT_EQ(Map()->cursor().shape(), expected.shape());
  EXPECT_EQ(Map()->cursor().hotSpot(), expected.hotSpot());
  EXPECT_EQ(window->State().PointerX, r.x);
  EXPECT_EQ(window->State().PointerY, r.y);
}

INSTANTIATE_TEST_SUITE_P(
    BigChart, PointerReadout,
    testing::Values(Readout{0, 0, "0,0", crChartLeft, "Fri 03 Mar 00\r\n    100 %"},
                    Readout{225, 72, "225,72", crDefault, "Fri 10 Mar 00\r\n    50 %"},
                    Readout{449, 239, "449,239", crChartRight, "Fri 17 Mar 00\r\n    -100 %"},
                    Readout{100, 119, "100,119", crDefault, "Mon 06 Mar 00\r\n    1 %"},
                    Readout{100, 120, "100,120", crDefault, "Mon 06 Mar 00\r\n    0 %"},
                    Readout{100, 121, "100,121", crDefault, "Mon 06 Mar 00\r\n    -1 %"},
                    Readout{19, 24, "19,24", crChartLeft, "Fri 03 Mar 00\r\n    100 %"},
                    Readout{20, 216, "20,216", crDefault, "Fri 03 Mar 00\r\n    -100 %"},
                    Readout{430, 120, "430,120", crDefault, "Fri 17 Mar 00\r\n    0 %"},
                    Readout{431, 120, "431,120", crChartRight, "Fri 17 Mar 00\r\n    0 %"},
                    // A drag that leaves the chart: the same formulas, the level held in range.
                    Readout{-29, -5000, "-29,-5000", crChartLeft, "Fri 03 Mar 00\r\n    100 %"},
                    Readout{-31, 120, "-31,120", crChartLeft, "Thu 02 Mar 00\r\n    0 %"},
                    Readout{INT_MAX, INT_MIN, "2147483647,-2147483648", crChartRight,
                            ""},  // a day past the calendar's end has no name
                    Readout{5000, INT_MAX, "5000,2147483647", crChartRight,
                            "Wed 16 Aug 00\r\n    -100 %"}));

TEST_F(MainWindowTest, AChartTooSmallToReadShowsOnlyTheCoordinates) {
  window->show();
  window->mnyLittleClick();
  window->SetOuterWidth(20);  // leaves a chart 12 pixels wide: no day width
  window->mapMouseMove(5, 5);
  EXPECT_EQ(window->State().DayWidth, 0);
  EXPECT_EQ(Status()->PanelText(0), "5,5");
  EXPECT_EQ(Status()->PanelText(1), "");
  EXPECT_EQ(Map()->toolTip(), "");

  window->SetOuterWidth(205);
  window->SetOuterHeight(45);  // a chart 1 pixel high: no amplitude
  window->mapMouseMove(7, 0);
  EXPECT_EQ(window->State().Amplitude, 0);
  EXPECT_EQ(Status()->PanelText(0), "7,0");
  EXPECT_EQ(Status()->PanelText(1), "");
}

TEST_F(MainWindowTest, LeavingTheChartForTheWindowClearsOnlyTheCoordinates) {
  window->mapMouseMove(100, 40);
  const QString dayAndLevel = Status()->PanelText(1);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QWidget* background = Control<QWidget>("ClientArea");
  QTest::mouseMove(background, QPoint(30, 160));  // below the legend, left of the chart
  EXPECT_EQ(Status()->PanelText(0), "");
  EXPECT_EQ(Status()->PanelText(1), dayAndLevel);
}

struct ClickCase {
  bool big;
  int x;
  int days;  // how far the click moves the viewed date
};

class ClickZones : public MainWindowTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ClickZones, StepTheViewedDateAndTheLookForField) {
  const ClickCase& c = GetParam();
  c.big ? window->mnyBigClick() : window->mnyNormalClick();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QTest::mouseMove(Map(), QPoint(c.x, 50));
  QTest::mouseClick(Map(), Qt::LeftButton, {}, QPoint(c.x, 50));
  EXPECT_EQ(window->State().ViewDate, kNow + c.days);
  EXPECT_DOUBLE_EQ(LookFor()->Date(), 36595 + c.days + kLookForTime);
}

INSTANTIATE_TEST_SUITE_P(
    NormalAndBig, ClickZones,
    testing::Values(ClickCase{true, 0, -7}, ClickCase{true, 34, -7}, ClickCase{true, 35, -1},
                    ClickCase{true, 69, -1}, ClickCase{true, 70, 0}, ClickCase{true, 380, 0},
                    ClickCase{true, 381, 1}, ClickCase{true, 415, 1}, ClickCase{true, 416, 7},
                    ClickCase{true, 449, 7}, ClickCase{false, 0, -7}, ClickCase{false, 69, -1},
                    ClickCase{false, 215, 0}, ClickCase{false, 216, 1}, ClickCase{false, 250, 1},
                    ClickCase{false, 251, 7}, ClickCase{false, 284, 7}));

// The readout is of the day under the pointer: when the chart moves under a still pointer, the
// status bar and the hint read what a move away and back reads.
TEST_F(MainWindowTest, TheReadoutFollowsAChartThatMovesUnderAStillPointer) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QPoint pointer(270, 40);  // the Normal chart's week zone, above the zero line
  const std::pair<const char*, std::function<void()>> moves[] = {
      {"a click", [&] { QTest::mouseClick(Map(), Qt::LeftButton, {}, pointer); }},
      {"a typed date",
       [&] {
         QTest::keyClick(LookFor(), Qt::Key_Home);
         QTest::keyClicks(LookFor(), "06/15/2001");
       }},
      {"a day found by the search",
       [&] {
         window->SetLookForDate(40000);
         window->ShowLookForDay();
       }},
      {"a size change", [&] { window->mnyBigClick(); }},  // the chart stays under the pointer
  };
  QTest::mouseMove(Map(), pointer);
  for (const auto& [what, move] : moves) {
    SCOPED_TRACE(what);
    const QString before = Status()->PanelText(1);
    move();
    const QString after = Status()->PanelText(1);
    EXPECT_NE(after, before);
    EXPECT_EQ(Map()->toolTip(), after);
    QTest::mouseMove(Map(), pointer + QPoint(1, 0));
    QTest::mouseMove(Map(), pointer);
    EXPECT_EQ(Status()->PanelText(0), "270,40");
    EXPECT_EQ(Status()->PanelText(1), after);
  }
}

TEST_F(MainWindowTest, AWeekBackKeepsTheTimeOfDayAndCentresTheChartThere) {
  window->mnyBigClick();
  window->mapMouseMove(10, 50);
  window->mapClick();
  EXPECT_EQ(window->State().ViewDate, kNow - 7);  // 3 March 2000 15:00
  EXPECT_DOUBLE_EQ(LookFor()->Date(), 36588 + kLookForTime);
  window->mapMouseMove(225, 120);
  EXPECT_EQ(Status()->PanelText(1), "Fri 03 Mar 00\r\n    0 %");
}

TEST_F(MainWindowTest, ASteppedDayOutlivesABirthDateChange) {
  window->mapMouseMove(280, 50);
  window->mapClick();  // a week and a day forward, written into the look-for field
  // The user steps the birth date: the chart takes the look-for field's full value.
  QTest::keyClick(BirthDate(), Qt::Key_Down);
  EXPECT_DOUBLE_EQ(window->State().ViewDate, 36602 + kLookForTime);
}

// Field and chart come back to today together, to the pixel as when today's date is typed.
TEST_F(MainWindowTest, DoubleClickOnTheLookForFieldBringsTheChartBackToToday) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const auto stepTwoDaysBack = [&] {
    const QPoint dayBack(50, 50);
    QTest::mouseMove(Map(), dayBack);
    for (int step = 0; step < 2; ++step)
      QTest::mouseClick(Map(), Qt::LeftButton, {}, dayBack);
    ASSERT_EQ(WholeDay(window->State().ViewDate), 36593);
  };
  stepTwoDaysBack();
  QTest::keyClick(LookFor(), Qt::Key_Home);
  QTest::keyClicks(LookFor(), "03/10/2000");
  const TDateTime typedViewDate = window->State().ViewDate;
  const std::vector<uint32_t> typedChart = ChartPixels();
  EXPECT_DOUBLE_EQ(typedViewDate, 36595 + kLookForTime);

  stepTwoDaysBack();
  ASSERT_NE(ChartPixels(), typedChart);
  QTest::mouseDClick(LookFor(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_DOUBLE_EQ(LookFor()->Date(), 36595 + kLookForTime);
  EXPECT_EQ(window->State().ViewDate, typedViewDate);
  EXPECT_EQ(ChartPixels(), typedChart);
}

}  // namespace

namespace {

// A step that would take the viewed day past either end of the date field's range does nothing,
// so the chart and the field never disagree; a step onto an end is taken.
TEST_F(MainWindowTest, AStepPastTheEndsOfTheDateRangeDoesNothing) {
  struct EndCase {
    const char* typed;
    int x;  // where the click lands on the Normal chart
    TDateTime viewDay;
    QDate fieldAfter;
    const char* bandReadout;
  };
  for (const EndCase& c : {
           EndCase{"12/31/9999", 280, 2958465, QDate(9999, 12, 31), "Fri 31 Dec 99\r\n    0 %"},
           EndCase{"12/31/9999", 240, 2958465, QDate(9999, 12, 31), "Fri 31 Dec 99\r\n    0 %"},
           EndCase{"12/24/9999", 280, 2958465, QDate(9999, 12, 31), "Fri 31 Dec 99\r\n    0 %"},
           EndCase{"01/01/1601", 10, -109205, QDate(1601, 1, 1), "Mon 01 Jan 01\r\n    0 %"},
           EndCase{"01/01/1601", 50, -109205, QDate(1601, 1, 1), "Mon 01 Jan 01\r\n    0 %"},
           EndCase{"01/08/1601", 10, -109205, QDate(1601, 1, 1), "Mon 01 Jan 01\r\n    0 %"},
       }) {
    SCOPED_TRACE(std::string(c.typed) + " clicked at " + std::to_string(c.x));
    QTest::keyClick(LookFor(), Qt::Key_Home);
    QTest::keyClicks(LookFor(), c.typed);  // in the field's order, month first
    window->mapMouseMove(c.x, 75);
    window->mapClick();
    EXPECT_NEAR(window->State().ViewDate, ComposeDateTime(c.viewDay, kLookForTime), 1e-9);
    EXPECT_EQ(LookFor()->ShownDate(), c.fieldAfter);
    window->mapMouseMove(140, 75);
    EXPECT_EQ(Status()->PanelText(1), c.bandReadout);
    EXPECT_TRUE(messages.empty());
  }
}

TEST_F(MainWindowTest, AWindowDraggedToOnePixelStillDrawsAndReads) {
  window->show();
  window->mnyLittleClick();
  window->resize(1, 1);
  window->btRefreshClick();
  window->mapMouseMove(0, 0);
  EXPECT_EQ(Status()->PanelText(0), "0,0");
  EXPECT_EQ(Map()->size(), QSize(0, 0));
  window->mnyNormalClick();
  EXPECT_EQ(window->size(), QSize(373, 249));
  EXPECT_EQ(window->State().DayWidth, 19);
}

}  // namespace
