#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "KeyboardFixture.h"
#include "ui/UfPeople.h"
#include "ui/UfSeek.h"

namespace {

// What a screen reader reads, through the interfaces the platform's bridge reads. The events that
// tell it of a change reach only a live bridge: tests/a11y hears them spoken by Orca.
class ScreenReaderTest : public KeyboardTest {
 protected:
  static constexpr TDateTime kBirth = 27378;  // 15 December 1974

  void SetUp() override {
    KeyboardTest::SetUp();
    BirthDate()->SetValue(kBirth);
    window->mnyBigClick();
  }
  QAccessibleInterface* PointedDay() const {
    return QAccessible::queryAccessibleInterface(Map())->focusChild();
  }
};

// 11 March 2000 is day 9218 of a life begun on 15 December 1974: 100 sin(2 pi 9218 / T) is -97.9,
// 97.5, 86.6 and -47.7 for the four periods, their truncations averaging 9.75.
TEST_F(ScreenReaderTest, ThePointedDayIsReadWholeInTheLanguageShown) {
  struct Language {
    void (TfrmMain::*choose)();
    const char* chartName;
    const char* closeName;
    const char* levels;
  };
  const Language languages[] = {
      {&TfrmMain::mnyEnglishClick, "Biorhythm", "Close",
       "Saturday 11 March 2000: Physical −97 %, Emotional 97 %, Intellectual 86 %, Intuitional "
       "−47 %, Average 9 %"},
      {&TfrmMain::mnyFrenchClick, "Biorythme", "Fermer",
       "samedi 11 mars 2000: Physique −97 %, Emotivité 97 %, Intelligence 86 %, Intuition −47 %, "
       "Moyenne 9 %"},
      {&TfrmMain::mnyFinishClick, "Biorytmi", "Sulje",
       "lauantaina 11 maaliskuuta 2000: Fyysinen −97 %, Emotionaalinen 97 %, Intellektuellinen 86 "
       "%, Intuitio −47 %, Keskimäärä 9 %"}};
  Show(window.get());
  Map()->setFocus(Qt::TabFocusReason);
  Press(window.get(), {{Qt::Key_Right}});
  for (const Language& l : languages) {
    (window.get()->*l.choose)();
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(Map());
    EXPECT_EQ(chart->text(QAccessible::Name), QString::fromUtf8(l.chartName));
    EXPECT_EQ(chart->text(QAccessible::Description), "") << "the pointed day is read instead";
    ASSERT_NE(PointedDay(), nullptr);
    EXPECT_EQ(PointedDay()->text(QAccessible::Name), QString::fromUtf8(l.levels));
    EXPECT_EQ(PointedDay()->parent(), chart);
    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(Child<QWidget>(window.get(), "MarsCaption1"));
    QAccessibleInterface* close = bar->child(bar->childCount() - 1);
    EXPECT_EQ(close->text(QAccessible::Name), QString::fromUtf8(l.closeName));
  }
}

// Each step points at another day, a part of the chart of its own for as long as it is shown,
// so that a screen reader hears each step as a new focus, once.
TEST_F(ScreenReaderTest, EachStepOfTheKeyboardPointsAtAnotherDay) {
  Show(window.get());
  Map()->setFocus(Qt::TabFocusReason);
  struct Step {
    std::vector<Key> keys;
    const char* day;
  };
  const Step steps[] = {{{}, "Friday 10 March 2000"},
                        {Repeat(Qt::Key_Right, 1), "Saturday 11 March 2000"},
                        {Repeat(Qt::Key_Right, 1), "Sunday 12 March 2000"},
                        {Repeat(Qt::Key_Left, 1), "Saturday 11 March 2000"},
                        {Repeat(Qt::Key_PageDown, 1), "Saturday 18 March 2000"}};
  std::vector<QAccessibleInterface*> parts;
  for (const Step& s : steps) {
    Press(window.get(), s.keys);
    QAccessibleInterface* day = PointedDay();
    ASSERT_NE(day, nullptr) << s.day;
    EXPECT_TRUE(day->text(QAccessible::Name).startsWith(QString::fromUtf8(s.day) + ": Physical "))
        << day->text(QAccessible::Name).toStdString();
    EXPECT_TRUE(day->state().focused);
    parts.push_back(day);
  }
  EXPECT_NE(parts[1], parts[2]);
  EXPECT_EQ(parts[1], parts[3]) << "the same day is the same part";
  EXPECT_NE(parts[3], parts[4]) << "a page on, the column's day is another";
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(Map());
  EXPECT_EQ(chart->childCount(), 15);
  EXPECT_EQ(chart->indexOfChild(parts[4]), 8);
  EXPECT_EQ(parts[4]->rect().width(), 30) << "a day column of the Big chart";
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

// A date field's value is its day's number, so that a new day is told as a new value; a value
// set from outside is taken as a day picked.
TEST_F(ScreenReaderTest, ADateFieldsValueIsItsDay) {
  Show(window.get());
  QAccessibleValueInterface* value =
      QAccessible::queryAccessibleInterface(LookFor())->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toDouble(), WholeDay(kNow));
  // The United States' order starts with the month: a month on, 10 April 2000.
  Press(window.get(), Repeat(Qt::Key_Up, 2) + Repeat(Qt::Key_Down, 1));
  EXPECT_EQ(value->currentValue().toDouble(), 36626);
  value->setCurrentValue(36600);
  EXPECT_EQ(WholeDay(window->State().ViewDate), 36600) << "the chart follows";
  value->setCurrentValue(1e9);
  EXPECT_EQ(value->currentValue().toDouble(), 36600) << "out of range: refused";
}

TEST_F(ScreenReaderTest, ASuccessfulSeekTellsTheDayFound) {
  TfrmSeek seek(*window);
  window->SetSeekDialog(&seek);
  Show(&seek);
  Press(&seek, Repeat(Qt::Key_Tab, 5) + Repeat(Qt::Key_Space, 1));
  ASSERT_TRUE(messages.empty()) << "the search found a day";
  EXPECT_NE(LookFor()->Date(), kNow);
  EXPECT_EQ(window->FoundText(36611), "Found Sunday 26 March 2000");
  window->mnyFrenchClick();
  EXPECT_EQ(window->FoundText(36611), "Trouvé dimanche 26 mars 2000");
}

// After Add the keyboard stays on Add and the list, without it, is not its focus; each person is
// read with the compatibility shown for the selected one; Tab into the list reads that person.
TEST_F(ScreenReaderTest, PeopleAreReadWithTheirCompatibility) {
  auto* people = new TfrmPeople(*window, window.get());
  window->SetPeopleDialog(people);
  Show(people);
  Child<QLineEdit>(people, "edName")->setText("Anna");
  Child<TDateTimePicker>(people, "dtBirth")->SetDate(kBirth + 100);
  auto* add = Child<QPushButton>(people, "btAdd");
  add->setFocus(Qt::TabFocusReason);
  Press(people, Repeat(Qt::Key_Space, 1));
  EXPECT_TRUE(add->hasFocus());
  auto* list = Child<QListWidget>(people, "lstPeople");
  ASSERT_EQ(list->currentRow(), 0);
  EXPECT_TRUE(list->item(0)->isSelected());
  auto shown = [people](const char* name) { return Child<QLabel>(people, name)->text(); };
  EXPECT_EQ(list->item(0)->data(Qt::AccessibleDescriptionRole).toString(),
            "Compatibility: Physical " + shown("valPhysical") + ", Emotional " +
                shown("valEmotional") + ", Intellectual " + shown("valIntellectual") +
                ", Intuitional " + shown("valIntuitional") + ", Average " + shown("valAverage"));
  Child<QPushButton>(people, "btUse")->click();
  EXPECT_EQ(list->item(0)->data(Qt::AccessibleDescriptionRole).toString(),
            "Compatibility: Physical 100 %, Emotional 100 %, Intellectual 100 %, Intuitional "
            "100 %, Average 100 %")
      << "with the new Birth Date";
}

}  // namespace
