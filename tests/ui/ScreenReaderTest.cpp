/*
 * Reads the chart, the caption bar, the date field and the seek dialog through Qt's accessibility
 * interfaces. Each test shows a window, drives it with key presses, then asks QAccessible for a
 * name, description, value or text selection and compares it with the state the keys should have
 * led to. The fixture's clock stands on 10 March 2000, so the dates written out here count from
 * that day.
 */
#include <QAccessible>
#include <QTest>
#include <vector>

#include "KeyboardFixture.h"
#include "platform/FormatDateTime.h"
#include "ui/UfSeek.h"

namespace {

// What a screen reader reads, through the interfaces the platform's bridge reads; the events that
// tell it of a change reach only a live bridge, and tests/a11y counts them over AT-SPI.
class ScreenReaderTest : public KeyboardTest {
 protected:
  static constexpr TDateTime kBirth = 27378;  // 15 December 1974

  void SetUp() override {
    KeyboardTest::SetUp();
    BirthDate()->SetValue(kBirth);
    window->mnyBigClick();
  }
};

// 11 March 2000 is day 9218 of a life begun on 15 December 1974: 100 sin(2 pi 9218 / T) is -97.9,
// 97.5, 86.6 and -47.7 for the four periods, their truncations averaging 9.75.
TEST_F(ScreenReaderTest, TheKeyPointerReadsItsDaysLevelsInTheLanguageShown) {
  struct Language {
    void (TfrmMain::*choose)();
    const char* chartName;
    const char* closeName;
    const char* levels;
  };
  // Weekday and month stay English in all three languages; only the words for the levels change.
  // The minus is the sign U+2212, not a hyphen, so the texts are compared as UTF-8.
  const Language languages[] = {
      {&TfrmMain::mnyEnglishClick, "Chart", "Close",
       "Sat 11 Mar 00: Physical −97 %, Emotional 97 %, Intellectual 86 %, Intuitional −47 %, "
       "Average 9 %"},
      {&TfrmMain::mnyFrenchClick, "Graphique", "Fermer",
       "Sat 11 Mar 00: Physique −97 %, Emotivité 97 %, Intelligence 86 %, Intuition −47 %, "
       "Moyenne 9 %"},
      {&TfrmMain::mnyFinishClick, "Kaavio", "Sulje",
       "Sat 11 Mar 00: Fyysinen −97 %, Emotionaalinen 97 %, Intellektuellinen 86 %, Intuitio −47 "
       "%, Keskimäärä 9 %"}};
  Show(window.get());
  Map()->setFocus(Qt::TabFocusReason);
  // One step right from the viewed 10 March puts the key pointer on 11 March: 36596 - 27378 =
  // 9218.
  Press(window.get(), {{Qt::Key_Right}});
  for (const Language& l : languages) {
    (window.get()->*l.choose)();
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(Map());
    EXPECT_EQ(chart->text(QAccessible::Name), QString::fromUtf8(l.chartName));
    EXPECT_EQ(chart->text(QAccessible::Description), QString::fromUtf8(l.levels));
    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(Child<QWidget>(window.get(), "MarsCaption1"));
    // The close button is expected as the bar's last child, so a button added after it would break
    // this lookup.
    QAccessibleInterface* close = bar->child(bar->childCount() - 1);
    EXPECT_EQ(close->text(QAccessible::Name), QString::fromUtf8(l.closeName));
  }
}

// In the United States' order, month/day/year: the caret and the selection follow the section.
TEST_F(ScreenReaderTest, ADateFieldsCaretStandsOnItsSelectedSection) {
  Show(window.get());
  ASSERT_TRUE(LookFor()->hasFocus());
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(LookFor());
  QAccessibleTextInterface* text = field->textInterface();
  ASSERT_NE(text, nullptr);
  struct Place {
    std::vector<Key> keys;
    const char* shown;
    int start, end;
  };
  // The rows build on each other, since the field is not reset between them: Up raises the month,
  // Right goes on to the day, End to the year. In "4/10/2000" the day covers offsets 2 to 4 and
  // the year 5 to 9, the end exclusive.
  const Place places[] = {{{}, "3/10/2000", 0, 1},
                          {Repeat(Qt::Key_Up, 1), "4/10/2000", 0, 1},
                          {Repeat(Qt::Key_Right, 1), "4/10/2000", 2, 4},
                          {Repeat(Qt::Key_End, 1), "4/10/2000", 5, 9}};
  for (const Place& p : places) {
    Press(window.get(), p.keys);
    EXPECT_EQ(field->text(QAccessible::Value), p.shown);
    EXPECT_EQ(text->text(0, -1), p.shown);
    EXPECT_EQ(text->cursorPosition(), p.start) << p.shown;
    ASSERT_EQ(text->selectionCount(), 1);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(p.start, p.end)) << p.shown;
  }
  Map()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(text->selectionCount(), 0) << "a field without the keyboard shows no selection";
}

TEST_F(ScreenReaderTest, ASuccessfulSeekTellsTheDayFound) {
  TfrmSeek seek(*window);
  window->SetSeekDialog(&seek);
  Show(&seek);
  // From the precision knob, five Tabs pass the four scroll bars and land on the seek button,
  // which Space presses.
  Press(&seek, Repeat(Qt::Key_Tab, 5) + Repeat(Qt::Key_Space, 1));
  ASSERT_TRUE(messages.empty()) << "the search found a day";
  EXPECT_NE(LookFor()->Date(), kNow);
  const QString found = "Found " + FormatDateTime("ddd dd mmm yy", LookFor()->Date());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&seek)->text(QAccessible::Description), found);
}

}  // namespace
