/*
 * Drives the seek dialog, the chart and the menu bar with key presses, and checks where the focus
 * lands and what the keys change. Press sends keys to whichever widget has the focus, so a test
 * first shows its window and waits until it is active; the results are then read from the focused
 * widget's name, the recorded messages and the window's state. The last tests cover the Tab order
 * of the main window, clicks that must not take the focus, and the way into and out of the menus.
 */
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "KeyboardFixture.h"
#include "components/THemisphereButton.h"
#include "components/TImage.h"
#include "components/TRotaryKnob.h"
#include "ui/DayLevelsText.h"
#include "ui/UfSeek.h"

namespace {

// Every search of this dialog fails with a message, so the messages count the searches.
class SeekDialogKeys : public KeyboardTest,
                       public testing::WithParamInterface<
                           std::tuple<const char*, std::vector<Key>, const char*, size_t>> {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    seek = std::make_unique<TfrmSeek>(*window);
    // The window must know the dialog before mnySeekClick below, which opens it.
    window->SetSeekDialog(seek.get());
    seek->findChild<TRotaryKnob*>("RPrecision")->SetPosition(0);  // nothing lies within 0
    Show(window.get());
    window->mnySeekClick();
    // Until the dialog is active the focused widget may still be the main window's, and the keys
    // would go there.
    ASSERT_TRUE(QTest::qWaitForWindowActive(seek.get()));
  }
  void TearDown() override {
    // The dialog was built on a reference to the window, so it goes before the base class takes
    // the window down.
    seek.reset();
    KeyboardTest::TearDown();
  }

  std::unique_ptr<TfrmSeek> seek;
};

TEST_P(SeekDialogKeys, MoveTheFocusAndPressTheButtons) {
  const auto& [name, keys, focused, searches] = GetParam();
  // The Tab counts in the table start from this control; with another start they would all name
  // the wrong one.
  ASSERT_EQ(QApplication::focusWidget(), seek->findChild<QWidget*>("RPrecision"))
      << "the dialog opens on its first control";
  Press(seek.get(), keys);
  // "hidden" is a marker for a closed dialog, not the name of a control.
  if (std::string(focused) == "hidden") {
    EXPECT_FALSE(seek->isVisible());
  } else {
    EXPECT_TRUE(seek->isVisible());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), focused);
  }
  EXPECT_EQ(messages.size(), searches);
}

// The Tab ring has seven stops: five Tabs reach HemisphereButton1, six reach hbtFinish and seven
// are back on RPrecision. Return on the knob and Enter on a scroll bar search without moving the
// focus, while Space on a scroll bar does nothing. Two Returns on the knob therefore leave two
// messages.
INSTANTIATE_TEST_SUITE_P(
    Keys, SeekDialogKeys,
    testing::Values(
        std::make_tuple("TabToSeek", Repeat(Qt::Key_Tab, 5), "HemisphereButton1", 0u),
        std::make_tuple("TabToFinish", Repeat(Qt::Key_Tab, 6), "hbtFinish", 0u),
        std::make_tuple("TabRoundAgain", Repeat(Qt::Key_Tab, 7), "RPrecision", 0u),
        std::make_tuple("BacktabToFinish", Repeat(Qt::Key_Backtab, 1), "hbtFinish", 0u),
        std::make_tuple("SpaceOnSeek", Repeat(Qt::Key_Tab, 5) + Repeat(Qt::Key_Space, 1),
                        "HemisphereButton1", 1u),
        std::make_tuple("ReturnOnSeek", Repeat(Qt::Key_Tab, 5) + Repeat(Qt::Key_Return, 1),
                        "HemisphereButton1", 1u),
        std::make_tuple("SpaceOnFinish", Repeat(Qt::Key_Tab, 6) + Repeat(Qt::Key_Space, 1),
                        "hidden", 0u),
        std::make_tuple("ReturnOnFinish", Repeat(Qt::Key_Tab, 6) + Repeat(Qt::Key_Return, 1),
                        "hidden", 0u),
        std::make_tuple("ReturnOnTheKnob", Repeat(Qt::Key_Return, 2), "RPrecision", 2u),
        std::make_tuple("EnterOnAScrollBar", Repeat(Qt::Key_Tab, 2) + Repeat(Qt::Key_Enter, 1),
                        "sbEmo", 1u),
        std::make_tuple("SpaceOnAScrollBar", Repeat(Qt::Key_Tab, 1) + Repeat(Qt::Key_Space, 1),
                        "sbPhy", 0u),
        std::make_tuple("Escape", Repeat(Qt::Key_Escape, 1), "hidden", 0u),
        std::make_tuple("AltS", std::vector<Key>{{Qt::Key_S, Qt::AltModifier}}, "RPrecision", 1u),
        std::make_tuple("AltF", std::vector<Key>{{Qt::Key_F, Qt::AltModifier}}, "hidden", 0u)),
    [](const auto& info) { return std::string(std::get<0>(info.param)); });

struct ChartKeysCase {
  const char* name;
  std::vector<Key> keys;
  // Counted from 0 to 14, with the viewed day in column 7.
  int column;     // of the keyboard pointer
  int daysMoved;  // by the viewed date
  const char* readout;
};

void PrintTo(const ChartKeysCase& c, std::ostream* os) {
  *os << c.name;
}

class ChartKeys : public KeyboardTest, public testing::WithParamInterface<ChartKeysCase> {};

// The Big chart viewing 10 March 2000 15:00; the keyboard pointer reads its column on the zero
// line, and steps past the outer columns or by page move the chart as the edge zones do.
TEST_P(ChartKeys, MoveThePointerAndStepTheChart) {
  const ChartKeysCase& c = GetParam();
  window->mnyBigClick();
  Show(window.get());
  // Focus is set directly, as if by Tab, because a click on the chart does not move it there.
  Map()->setFocus(Qt::TabFocusReason);
  Press(window.get(), c.keys);
  EXPECT_EQ(window->KeyColumn(), c.column);
  EXPECT_EQ(window->State().ViewDate, kNow + c.daysMoved);
  EXPECT_EQ(WholeDay(LookFor()->Date()), WholeDay(kNow + c.daysMoved));
  EXPECT_EQ(Status()->PanelText(1), c.readout);
  ASSERT_TRUE(Map()->KeyedPart().has_value());
  const TImage::ReadPart& pointed = Map()->ReadParts()[*Map()->KeyedPart()];
  // Column 0 lies seven days before the viewed date, and trunc drops the time of day. For
  // PastTheFirstColumn, 10 March 15:00 less 2 and less 7 days is 1 March, plus column 0: the "Wed
  // 01 Mar" of the readout.
  const TDateTime day = std::trunc(kNow + c.daysMoved - 7) + c.column;
  EXPECT_EQ(pointed.Key, qint64(day));
  EXPECT_TRUE(pointed.Name.startsWith(SpokenDay(QLocale(QLocale::English), day) + ": Physical "))
      << "a screen reader reads the levels of the pointed day: " << pointed.Name.toStdString();
  EXPECT_EQ(window->State().PointerX, 0) << "the mouse pointer's place is the mouse's own";
}

// Nine Lefts from column 7 spend seven on reaching column 0, and the other two move the chart back
// two days. Eight Rights spend seven on reaching column 14 and one on moving the chart, which then
// ends on 18 March. The page keys move the chart by seven days and keep the column.
INSTANTIATE_TEST_SUITE_P(
    BigChart, ChartKeys,
    testing::Values(
        ChartKeysCase{"FocusOnTheViewedDay", {}, 7, 0, "Fri 10 Mar 00\r\n    0 %"},
        ChartKeysCase{"Left", Repeat(Qt::Key_Left, 1), 6, 0, "Thu 09 Mar 00\r\n    0 %"},
        ChartKeysCase{"ToTheFirstColumn", Repeat(Qt::Key_Left, 7), 0, 0,
                      "Fri 03 Mar 00\r\n    0 %"},
        ChartKeysCase{"PastTheFirstColumn", Repeat(Qt::Key_Left, 9), 0, -2,
                      "Wed 01 Mar 00\r\n    0 %"},
        ChartKeysCase{"PastTheLastColumn", Repeat(Qt::Key_Right, 8), 14, 1,
                      "Sat 18 Mar 00\r\n    0 %"},
        ChartKeysCase{"PageUp", Repeat(Qt::Key_PageUp, 1), 7, -7, "Fri 03 Mar 00\r\n    0 %"},
        ChartKeysCase{"PageDown", Repeat(Qt::Key_PageDown, 1), 7, 7, "Fri 17 Mar 00\r\n    0 %"},
        ChartKeysCase{"LeftThenPageDown", Repeat(Qt::Key_Left, 1) + Repeat(Qt::Key_PageDown, 1), 6,
                      7, "Thu 16 Mar 00\r\n    0 %"}));

TEST_F(KeyboardTest, TabRunsThroughTheDateFieldsTheRefreshButtonAndTheChart) {
  // A mouse over the chart would set the pointed day itself.
  QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());  // off the chart
  Show(window.get());
  ASSERT_TRUE(LookFor()->hasFocus());
  for (const char* next : {"TheDate", "btRefresh", "map"}) {
    Press(window.get(), {{Qt::Key_Tab}});
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
  }
  // Arriving by Tab puts the keyboard pointer on the viewed day's column.
  EXPECT_EQ(window->KeyColumn(), 7);
  Press(window.get(), {{Qt::Key_Tab}});
  EXPECT_FALSE(window->KeyColumn().has_value()) << "leaving the chart drops its keyboard pointer";
  EXPECT_TRUE(Map()->Description().startsWith("Friday 10 March 2000: "))
      << "then the viewed day's levels are read";
}

TEST_F(KeyboardTest, ClicksLeaveTheFocusWhereItWas) {
  Show(window.get());
  ASSERT_TRUE(LookFor()->hasFocus());
  auto* refresh = Control<THemisphereButton>("btRefresh");
  QTest::mouseClick(refresh, Qt::LeftButton, {}, refresh->rect().center());
  QTest::mouseClick(Map(), Qt::LeftButton, {}, Map()->rect().center());
  EXPECT_TRUE(LookFor()->hasFocus());
  // No keyboard pointer appears either, since the chart never got the focus.
  EXPECT_FALSE(window->KeyColumn().has_value());
}

// F10 gives the keyboard to the menu bar and opens the first menu; Right opens the next with
// nothing chosen in it; Esc closes the menus and gives the keyboard back to the control that had
// it.
TEST_F(KeyboardTest, F10OpensTheFirstMenuAndEscGivesTheKeyboardBack) {
  Show(window.get());
  Map()->setFocus(Qt::TabFocusReason);
  Press(window.get(), Repeat(Qt::Key_Left, 2));
  auto* bar = Control<QMenuBar>("mnu_1");
  Press(window.get(), {{Qt::Key_F10}});
  auto* file = Control<QMenu>("mnyFile");
  EXPECT_TRUE(file->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), bar);
  // Sent to the open menu itself: the focused widget is still the bar, so Press would send the key
  // there.
  QTest::keyClick(file, Qt::Key_Right);
  auto* options = Control<QMenu>("mnuOptions2");
  EXPECT_FALSE(file->isVisible());
  ASSERT_TRUE(options->isVisible());
  EXPECT_EQ(options->activeAction(), nullptr) << "the menu's name is what is heard";
  QTest::keyClick(options, Qt::Key_Escape);
  // Lets events still queued after Esc run before the state is read.
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(bar->activeAction(), nullptr);
  // Asks the window for its own focus widget, which it remembers even at a moment when it is not
  // the active window.
  EXPECT_EQ(window->focusWidget(), Map());
}

}  // namespace
