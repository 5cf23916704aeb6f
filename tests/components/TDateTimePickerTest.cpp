#include "components/TDateTimePicker.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "components/CalendarDropDown.h"
#include "platform/CalendarDay.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr TDateTime kFirstDay = -109205;  // 1 January 1601
constexpr TDateTime kLastDay = 2958465;   // 31 December 9999
constexpr double kTimeOfDay = 0.25;       // the field's own time of day in the typing tests

class DateField : public testing::Test {
 protected:
  DateField() {
    QObject::connect(&field, &TDateTimePicker::OnChange, [this] { ++changes; });
  }

  TDateTimePicker field;
  int changes = 0;
};

struct StartCase {
  TDateTime given;
  TDateTime expected;
  QDate shown;
};

class StartingValue : public DateField, public testing::WithParamInterface<StartCase> {};

TEST_P(StartingValue, KeepsDayAndTimeOfDayAndClampsFarDays) {
  const StartCase& c = GetParam();
  field.SetValue(c.given);
  EXPECT_EQ(field.Date(), c.expected);
  EXPECT_EQ(field.ShownDate(), c.shown);
  EXPECT_EQ(changes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StartingValue,
    testing::Values(StartCase{35807.65, 35807.65, QDate(1998, 1, 12)},
                    StartCase{-1.25, -1.25, QDate(1899, 12, 29)},
                    StartCase{0.75, 0.75, QDate(1899, 12, 30)},
                    StartCase{kFirstDay - 0.5, kFirstDay - 0.5, QDate(1601, 1, 1)},
                    StartCase{kLastDay + 0.5, kLastDay + 0.5, QDate(9999, 12, 31)},
                    StartCase{kFirstDay - 1.25, kFirstDay - 0.25, QDate(1601, 1, 1)},
                    StartCase{kLastDay + 1.5, kLastDay + 0.5, QDate(9999, 12, 31)},
                    StartCase{1e300, kLastDay, QDate(9999, 12, 31)},
                    StartCase{-1e300, kFirstDay, QDate(1601, 1, 1)},
                    StartCase{kInfinity, kLastDay, QDate(9999, 12, 31)},
                    StartCase{-kInfinity, kFirstDay, QDate(1601, 1, 1)}));

TEST_F(DateField, IgnoresANaNStartingValue) {
  field.SetValue(35807.5);
  field.SetValue(kNaN);
  EXPECT_EQ(field.Date(), 35807.5);
  EXPECT_EQ(field.ShownDate(), QDate(1998, 1, 12));
}

struct WriteCase {
  TDateTime start;
  TDateTime written;
  TDateTime expected;
  QDate shown;
};

class WritingTheDate : public DateField, public testing::WithParamInterface<WriteCase> {};

TEST_P(WritingTheDate, KeepsTheFieldsTimeOfDayAndRunsNoOnChange) {
  const WriteCase& c = GetParam();
  field.SetValue(c.start);
  field.SetDate(c.written);
  EXPECT_EQ(field.Date(), c.expected);
  EXPECT_EQ(field.ShownDate(), c.shown);
  EXPECT_EQ(changes, 0);
}

// The same write on the user's behalf: one OnChange for a new day, which already reads it.
TEST_P(WritingTheDate, OnTheUsersBehalfReportsOnlyANewDay) {
  const WriteCase& c = GetParam();
  field.SetValue(c.start);
  std::vector<TDateTime> reported;
  QObject::connect(&field, &TDateTimePicker::OnChange, [&] { reported.push_back(field.Date()); });
  field.ChangeDate(c.written);
  EXPECT_EQ(field.Date(), c.expected);
  EXPECT_EQ(field.ShownDate(), c.shown);
  if (c.expected == c.start)
    EXPECT_TRUE(reported.empty());
  else
    EXPECT_EQ(reported, std::vector<TDateTime>{c.expected});
}

INSTANTIATE_TEST_SUITE_P(
    AnotherDay, WritingTheDate,
    testing::Values(WriteCase{35807.25, 36585.9, 36585.25, QDate(2000, 2, 29)},
                    WriteCase{35807.25, 36585, 36585.25, QDate(2000, 2, 29)},
                    WriteCase{-1.25, -5, -5.25, QDate(1899, 12, 25)},
                    WriteCase{-1.25, -5.75, -5.25, QDate(1899, 12, 25)},
                    WriteCase{-1.25, 2.5, 2.25, QDate(1900, 1, 1)},
                    WriteCase{2.25, -3, -3.25, QDate(1899, 12, 27)},
                    WriteCase{35807.5, kFirstDay, kFirstDay - 0.5, QDate(1601, 1, 1)},
                    WriteCase{35807.5, kLastDay, kLastDay + 0.5, QDate(9999, 12, 31)}));

INSTANTIATE_TEST_SUITE_P(
    FarOrInvalid, WritingTheDate,
    testing::Values(WriteCase{35807.5, 1e300, kLastDay + 0.5, QDate(9999, 12, 31)},
                    WriteCase{35807.5, -200000, kFirstDay - 0.5, QDate(1601, 1, 1)},
                    WriteCase{35807.5, kInfinity, kLastDay + 0.5, QDate(9999, 12, 31)},
                    WriteCase{35807.5, -kInfinity, kFirstDay - 0.5, QDate(1601, 1, 1)},
                    WriteCase{35807.5, kNaN, 35807.5, QDate(1998, 1, 12)}));

INSTANTIATE_TEST_SUITE_P(SameDay, WritingTheDate,
                         testing::Values(WriteCase{35807.5, 35807.9, 35807.5, QDate(1998, 1, 12)},
                                         WriteCase{35807.5, 35807, 35807.5, QDate(1998, 1, 12)},
                                         WriteCase{-1.25, -1.75, -1.25, QDate(1899, 12, 29)},
                                         WriteCase{kLastDay + 0.5, 1e300, kLastDay + 0.5,
                                                   QDate(9999, 12, 31)}));

// How each system's short date shows in the field, and that it fits the forms' narrower field
// (71 pixels less a 2-pixel frame each side, the 10-pixel button and a pixel before the text).
struct FormatCase {
  const char* locale;
  const char* pattern;
  const char* shown;  // 15 December 1975
};

class FieldFormat : public testing::TestWithParam<FormatCase> {
 protected:
  void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_P(FieldFormat, ShowsNumbersInTheSystemsOrderWithTheCenturyAndFits) {
  const FormatCase& c = GetParam();
  QLocale::setDefault(QLocale(c.locale));
  TDateTimePicker field;
  field.SetValue(*EncodeDate(1975, 12, 15));
  EXPECT_EQ(DateFieldFormat::ForLocale(QLocale()).Pattern(), c.pattern);
  EXPECT_EQ(field.Text(), c.shown);
  EXPECT_LE(field.fontMetrics().horizontalAdvance(field.Text()), 71 - 2 * 2 - 10 - 1);
}

INSTANTIATE_TEST_SUITE_P(Locales, FieldFormat,
                         testing::Values(FormatCase{"C", "dd/MM/yyyy", "15/12/1975"},
                                         FormatCase{"en_US", "M/d/yyyy", "12/15/1975"},
                                         FormatCase{"en_GB", "dd/MM/yyyy", "15/12/1975"},
                                         FormatCase{"de_DE", "dd.MM.yyyy", "15.12.1975"},
                                         FormatCase{"fr_FR", "dd/MM/yyyy", "15/12/1975"},
                                         FormatCase{"sv_SE", "yyyy-MM-dd", "1975-12-15"},
                                         FormatCase{"fi_FI", "d.M.yyyy", "15.12.1975"}));

// A right-to-left locale's separators may carry right-to-left marks, and its windows may be laid
// out right to left; the numeric date still reads left to right, section by section, as the
// field measures it for clicks and the selection: as a left-to-right locale with the same
// pattern shows it. The style mirrors its frame, so only the text area is compared.
TEST(RightToLeftLocale, ShowsTheDateLeftToRight) {
  const QRect textArea(2, 2, 72 - 2 * 2 - 10, 21 - 2 * 2);
  for (const auto& [locale, samePattern] : {std::pair{"ar_EG", "en_US"}, {"he_IL", "fi_FI"}}) {
    SCOPED_TRACE(locale);
    QLocale::setDefault(QLocale(locale));
    TDateTimePicker leftToRight, rightToLeft;
    QLocale::setDefault(QLocale(samePattern));
    TDateTimePicker reference;
    QLocale::setDefault(QLocale::system());
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    for (TDateTimePicker* field : {&leftToRight, &rightToLeft, &reference}) {
      field->SetValue(*EncodeDate(1982, 2, 2));  // day and month alike: the same text in both
      field->resize(72, 21);
    }
    const QImage expected = reference.grab(textArea).toImage();
    EXPECT_EQ(leftToRight.grab(textArea).toImage(), expected);
    EXPECT_EQ(rightToLeft.grab(textArea).toImage(), expected);
  }
}

TEST(FieldPattern, FallsBackToDayMonthYearWhereNumbersCannotFollowTheSystem) {
  for (const char* pattern : {"d MMM yyyy", "dddd, MMMM d, yyyy", "ddMMyyyy", "dd/MM", "",
                              "dd/MM/yyyy 'r.'", "dd/MM/yyyy/dd"}) {
    EXPECT_EQ(DateFieldFormat::FromPattern(pattern).Pattern(), "dd/MM/yyyy") << pattern;
  }
  EXPECT_EQ(DateFieldFormat::FromPattern("yyyy. MM. dd.").Pattern(), "yyyy. MM. dd.");
}

// A field in a window with somewhere to Tab to, as a user types into it. Keys are written as
// the characters typed, with [Name] for the others.
class TypingField {
 public:
  TypingField(const char* locale, QDate start) {
    QLocale::setDefault(QLocale(locale));
    field = new TDateTimePicker(&window);
    next = new QLineEdit(&window);
    next->move(0, 30);
    field->SetValue(ComposeDateTime(DayNumber(start), kTimeOfDay));
    QObject::connect(field, &TDateTimePicker::OnChange, [this] { ++changes; });
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
  }
  ~TypingField() { QLocale::setDefault(QLocale::system()); }

  void Type(const std::string& keys) {
    static const std::map<std::string, std::pair<Qt::Key, Qt::KeyboardModifiers>> named = {
        {"Left", {Qt::Key_Left, {}}},
        {"Right", {Qt::Key_Right, {}}},
        {"Up", {Qt::Key_Up, {}}},
        {"Down", {Qt::Key_Down, {}}},
        {"Home", {Qt::Key_Home, {}}},
        {"End", {Qt::Key_End, {}}},
        {"Tab", {Qt::Key_Tab, {}}},
        {"Return", {Qt::Key_Return, {}}},
        {"Esc", {Qt::Key_Escape, {}}},
        {"Backspace", {Qt::Key_Backspace, {}}},
        {"F4", {Qt::Key_F4, {}}},
        {"Alt+Down", {Qt::Key_Down, Qt::AltModifier}},
        {"Alt+Up", {Qt::Key_Up, Qt::AltModifier}}};
    for (size_t i = 0; i < keys.size(); ++i) {
      // Keys go where the user's would: into the calendar while it is down.
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : field;
      if (keys[i] != '[') {
        QTest::keyClick(target, keys[i]);
        continue;
      }
      const size_t end = keys.find(']', i);
      const auto& [key, modifiers] = named.at(keys.substr(i + 1, end - i - 1));
      QTest::keyClick(target, key, modifiers);
      i = end;
    }
  }

  QDate Day() const { return CalendarDay(field->Date()); }
  bool KeptTimeOfDay() const { return TimeOfDay(field->Date()) == kTimeOfDay; }

  QWidget window;
  TDateTimePicker* field;
  QLineEdit* next;
  int changes = 0;
};

struct TypingCase {
  const char* locale;
  QDate start;
  const char* keys;
  QDate result;
  int changes;
};

void PrintTo(const TypingCase& c, std::ostream* os) {
  *os << c.locale << " \"" << c.keys << "\"";
}

class Typing : public testing::TestWithParam<TypingCase> {};

TEST_P(Typing, GivesTheDateTypedAndRunsOnChangeForEachNewDay) {
  const TypingCase& c = GetParam();
  TypingField typing(c.locale, c.start);
  typing.Type(c.keys);
  EXPECT_EQ(typing.Day(), c.result) << typing.field->Text().toStdString();
  EXPECT_TRUE(typing.KeptTimeOfDay());
  EXPECT_EQ(typing.changes, c.changes);
}

const QDate kMarch10(2000, 3, 10);

// A separator right after a completed section confirms it; one after a single digit takes it.
INSTANTIATE_TEST_SUITE_P(
    DayMonthYear, Typing,
    testing::Values(TypingCase{"en_GB", kMarch10, "01/03/1980", QDate(1980, 3, 1), 2},
                    TypingCase{"en_GB", kMarch10, "15/12/1975", QDate(1975, 12, 15), 3},
                    TypingCase{"en_GB", kMarch10, "1/3/1980", QDate(1980, 3, 1), 2},
                    TypingCase{"en_GB", kMarch10, "15121975", QDate(1975, 12, 15), 3},
                    TypingCase{"en_GB", kMarch10, "4/7/60[Tab]", QDate(1960, 7, 4), 3},
                    TypingCase{"en_GB", kMarch10, "15/12/75[Return]", QDate(1975, 12, 15), 3},
                    TypingCase{"en_GB", kMarch10, "[Right]07", QDate(2000, 7, 10), 1},
                    TypingCase{"en_GB", kMarch10, "[End][Left]11", QDate(2000, 11, 10), 1},
                    TypingCase{"en_GB", kMarch10, "[Right][Right][Right]1999", QDate(1999, 3, 10),
                               1},
                    TypingCase{"en_GB", kMarch10, "1[Backspace]2/", QDate(2000, 3, 2), 1},
                    TypingCase{"en_GB", kMarch10, "1[Esc][Tab]", kMarch10, 0},
                    TypingCase{"en_GB", kMarch10, "10/03/2000", kMarch10, 0},
                    TypingCase{"C", kMarch10, "15/12/1975", QDate(1975, 12, 15), 3},
                    TypingCase{"C", kMarch10, "15.12.1975", QDate(1975, 12, 15), 3},
                    TypingCase{"C", kMarch10, "15 12 1975", QDate(1975, 12, 15), 3},
                    TypingCase{"en_US", kMarch10, "12/15/1975", QDate(1975, 12, 15), 3},
                    TypingCase{"en_US", kMarch10, "7/4/60[Tab]", QDate(1960, 7, 4), 3},
                    TypingCase{"en_US", kMarch10, "1/5/1975", QDate(1975, 1, 5), 3},
                    TypingCase{"en_US", kMarch10, "[Right]31", QDate(2000, 3, 31), 1},
                    TypingCase{"sv_SE", kMarch10, "1975-12-15", QDate(1975, 12, 15), 3}));

// Up and Down step the selected section: the day wraps within its month, the month within its
// year, a day the new month lacks becomes its last, and the year stops at the range's ends.
INSTANTIATE_TEST_SUITE_P(
    Stepping, Typing,
    testing::Values(TypingCase{"en_GB", kMarch10, "[Up]", QDate(2000, 3, 11), 1},
                    TypingCase{"en_GB", kMarch10, "[Right][Down]", QDate(2000, 2, 10), 1},
                    TypingCase{"en_GB", kMarch10, "[End][Up][Up]", QDate(2002, 3, 10), 2},
                    TypingCase{"en_GB", QDate(2000, 3, 31), "[Up]", QDate(2000, 3, 1), 1},
                    TypingCase{"en_GB", QDate(2000, 1, 1), "[Down]", QDate(2000, 1, 31), 1},
                    TypingCase{"en_GB", QDate(2000, 12, 5), "[Right][Up]", QDate(2000, 1, 5), 1},
                    TypingCase{"en_GB", QDate(2000, 1, 31), "[Right][Up]", QDate(2000, 2, 29), 1},
                    TypingCase{"en_GB", QDate(2000, 2, 29), "[End][Up]", QDate(2001, 2, 28), 1},
                    TypingCase{"en_GB", QDate(9999, 12, 31), "[End][Up]", QDate(9999, 12, 31), 0},
                    TypingCase{"en_GB", QDate(1601, 1, 1), "[End][Down]", QDate(1601, 1, 1), 0},
                    TypingCase{"en_GB", QDate(1899, 12, 30), "[Down]", QDate(1899, 12, 29), 1},
                    TypingCase{"en_US", kMarch10, "[Up]", QDate(2000, 4, 10), 1}));

// A two-digit year is read in the window 1930 to 2029, once the field is left or a separator
// closes it; four digits are taken as typed.
INSTANTIATE_TEST_SUITE_P(
    TwoDigitYears, Typing,
    testing::Values(TypingCase{"en_GB", kMarch10, "[End]00[Tab]", QDate(2000, 3, 10), 0},
                    TypingCase{"en_GB", kMarch10, "[End]29[Tab]", QDate(2029, 3, 10), 1},
                    TypingCase{"en_GB", kMarch10, "[End]30[Tab]", QDate(1930, 3, 10), 1},
                    TypingCase{"en_GB", kMarch10, "[End]99[Tab]", QDate(1999, 3, 10), 1},
                    TypingCase{"en_GB", kMarch10, "[End]75/", QDate(1975, 3, 10), 1},
                    TypingCase{"en_GB", kMarch10, "[End]7[Tab]", QDate(2007, 3, 10), 1},
                    TypingCase{"en_GB", kMarch10, "[End]75", kMarch10, 0},
                    TypingCase{"en_GB", kMarch10, "[End]2029", QDate(2029, 3, 10), 1},
                    TypingCase{"en_GB", kMarch10, "[End]1930", QDate(1930, 3, 10), 1}));

// A day the shown month lacks is held for the month typed after it, so a date typed whole in the
// field's order arrives whatever the field showed before.
INSTANTIATE_TEST_SUITE_P(
    HeldForTheNextSection, Typing,
    testing::Values(TypingCase{"en_GB", QDate(1980, 6, 15), "31/07/1975", QDate(1975, 7, 31), 2},
                    TypingCase{"en_GB", QDate(2001, 2, 10), "29/02/2000", QDate(2000, 2, 29), 1},
                    TypingCase{"en_US", QDate(2000, 1, 31), "2/15/1975", QDate(1975, 2, 15), 2},
                    TypingCase{"sv_SE", QDate(2000, 2, 29), "2001-03-29", QDate(2001, 3, 29), 1},
                    TypingCase{"en_GB", QDate(1980, 6, 15), "31[Left][Right]07", QDate(1980, 7, 31),
                               1}));

// A value that makes no date, or a date outside 1601 to 9999, is refused: the section shows its
// last value again and nothing runs.
INSTANTIATE_TEST_SUITE_P(
    Refused, Typing,
    testing::Values(TypingCase{"en_GB", kMarch10, "31/02", QDate(2000, 3, 31), 1},
                    TypingCase{"en_GB", QDate(2001, 2, 10), "29[Tab]", QDate(2001, 2, 10), 0},
                    TypingCase{"en_GB", QDate(2001, 2, 10), "31/02/2001", QDate(2001, 2, 10), 0},
                    TypingCase{"en_GB", QDate(2000, 2, 29), "[End]2001", QDate(2000, 2, 29), 0},
                    TypingCase{"en_GB", kMarch10, "00", kMarch10, 0},
                    TypingCase{"en_GB", kMarch10, "[Right]13", QDate(2000, 3, 10), 0},
                    TypingCase{"en_GB", kMarch10, "[End]1600", kMarch10, 0},
                    TypingCase{"en_GB", kMarch10, "[End]0075", kMarch10, 0},
                    TypingCase{"en_GB", kMarch10, "[End]999[Tab]", kMarch10, 0},
                    TypingCase{"en_US", kMarch10, "2/31/2000", QDate(2000, 2, 10), 1}));

// A day the shown month lacks waits for the month typed after it; what still makes no date when
// the last section is typed is refused whole, and the caret stays there for another try.
TEST(TypingAHeldSection, ShowsAsTypedUntilTheDateIsRefused) {
  TypingField typing("en_GB", kMarch10);
  typing.Type("31/02");
  EXPECT_EQ(typing.field->Text(), "31/02/2000");
  EXPECT_EQ(typing.Day(), QDate(2000, 3, 31));
  typing.Type("/2000");
  EXPECT_EQ(typing.field->Text(), "31/03/2000");
  EXPECT_EQ(typing.field->SelectedSection(), 2);
  typing.Type("1999");
  EXPECT_EQ(typing.Day(), QDate(1999, 3, 31));
  EXPECT_EQ(typing.changes, 2);
}

// The wheel steps the selected section of the field being typed in, a notch at a time; a field
// the pointer merely passes over keeps its date.
TEST(Wheel, StepsTheSelectedSectionOfTheFocusedFieldOnly) {
  TypingField typing("en_GB", kMarch10);
  auto turn = [&](int angle) {
    QWheelEvent event(QPointF(10, 10), typing.field->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(typing.field, &event);
  };
  typing.Type("[Right]");
  turn(120);
  turn(60);  // half a notch waits for the other half
  EXPECT_EQ(typing.Day(), QDate(2000, 4, 10));
  turn(60);
  turn(-360);
  EXPECT_EQ(typing.Day(), QDate(2000, 2, 10));
  EXPECT_EQ(typing.changes, 3);
  typing.next->setFocus();
  turn(120);
  EXPECT_EQ(typing.Day(), QDate(2000, 2, 10));
}

struct CalendarCase {
  const char* keys;
  bool shown;
  QDate result;
  int changes;
};

void PrintTo(const CalendarCase& c, std::ostream* os) {
  *os << "\"" << c.keys << "\"";
}

class CalendarKeys : public testing::TestWithParam<CalendarCase> {};

TEST_P(CalendarKeys, OpenCloseAndPick) {
  const CalendarCase& c = GetParam();
  TypingField typing("en_GB", kMarch10);
  typing.Type(c.keys);
  EXPECT_EQ(typing.field->CalendarShown(), c.shown);
  EXPECT_EQ(typing.Day(), c.result);
  EXPECT_TRUE(typing.KeptTimeOfDay());
  EXPECT_EQ(typing.changes, c.changes);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CalendarKeys,
    testing::Values(CalendarCase{"[F4]", true, kMarch10, 0},
                    CalendarCase{"[Alt+Down]", true, kMarch10, 0},
                    CalendarCase{"[F4][Esc]", false, kMarch10, 0},
                    CalendarCase{"[F4][F4]", false, kMarch10, 0},
                    CalendarCase{"[Alt+Down][Alt+Up]", false, kMarch10, 0},
                    CalendarCase{"[F4][Right][Return]", false, QDate(2000, 3, 11), 1},
                    CalendarCase{"[F4][Down][Down][Return]", false, QDate(2000, 3, 24), 1},
                    CalendarCase{"[F4][Return]", false, kMarch10, 0},
                    CalendarCase{"[F4][Right][Esc]", false, kMarch10, 0},
                    CalendarCase{"1[F4][Esc]", false, QDate(2000, 3, 1), 1}));

// A click on a day of the calendar picks it.
TEST(CalendarClick, PicksTheDayClicked) {
  TypingField typing("en_GB", kMarch10);
  typing.Type("[F4]");
  auto* calendar = typing.field->findChild<QCalendarWidget*>();
  ASSERT_NE(calendar, nullptr);
  emit calendar->clicked(QDate(1975, 12, 15));
  EXPECT_FALSE(typing.field->CalendarShown());
  EXPECT_EQ(typing.Day(), QDate(1975, 12, 15));
  EXPECT_EQ(typing.changes, 1);
}

// March 2000 begins on a Wednesday: in a week from Monday, the table's first week row starts on
// 28 February and its last on 3 April.
TEST(CalendarToAScreenReader, NamesItsButtonsItsWindowAndEachDayByItsDate) {
  TypingField typing("en_GB", kMarch10);
  typing.field->setAccessibleName("Look for");
  typing.Type("[F4]");
  auto* dropDown = typing.field->findChild<CalendarDropDown*>();
  ASSERT_NE(dropDown, nullptr);
  auto named = [](QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
  };
  EXPECT_EQ(named(dropDown), "Look for");
  EXPECT_EQ(named(dropDown->findChild<QWidget*>("qt_calendar_prevmonth")), "Previous month");
  EXPECT_EQ(named(dropDown->findChild<QWidget*>("qt_calendar_nextmonth")), "Next month");

  auto* view = dropDown->findChild<QTableView*>();
  ASSERT_NE(view, nullptr);
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
  const int columns = view->model()->columnCount() + 1;  // and the hidden headers' row and column
  auto cell = [&](int row, int column) { return table->child((row + 1) * columns + column + 1); };
  struct Day {
    int row, column;
    const char* name;
  };
  for (const Day& d : {Day{0, 0, "Mon"}, Day{1, 0, "Monday, 28 February 2000"},
                       Day{2, 4, "Friday, 10 March 2000"}, Day{6, 0, "Monday, 3 April 2000"}}) {
    ASSERT_NE(cell(d.row, d.column), nullptr);
    EXPECT_EQ(cell(d.row, d.column)->text(QAccessible::Name), d.name);
  }
  const QModelIndex current = view->currentIndex();
  QAccessibleInterface* focused = cell(current.row(), current.column());
  EXPECT_EQ(focused->text(QAccessible::Name), "Friday, 10 March 2000");
  EXPECT_TRUE(focused->state().focused);
  EXPECT_TRUE(focused->state().selected);
  EXPECT_EQ(table->indexOfChild(focused), (current.row() + 1) * columns + current.column() + 1);

  cell(1, 0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(typing.field->CalendarShown());
  EXPECT_EQ(typing.Day(), QDate(2000, 2, 28)) << "a day pressed by a screen reader is picked";
}

struct ClickCase {
  int x;
  int section;
};

class ClickOnTheText : public testing::TestWithParam<ClickCase> {};

// "15/12/1975" from the field's left edge: the day ends near x 15, the month near x 30.
TEST_P(ClickOnTheText, SelectsTheSectionUnderThePointer) {
  const ClickCase& c = GetParam();
  TypingField typing("en_GB", QDate(1975, 12, 15));
  typing.field->resize(72, 21);
  typing.Type("[End]");
  QTest::mouseClick(typing.field, Qt::LeftButton, {}, QPoint(c.x, 10));
  EXPECT_EQ(typing.field->SelectedSection(), c.section);
  EXPECT_FALSE(typing.field->CalendarShown());
}

INSTANTIATE_TEST_SUITE_P(Places, ClickOnTheText,
                         testing::Values(ClickCase{1, 0}, ClickCase{8, 0}, ClickCase{24, 1},
                                         ClickCase{45, 2}));

TEST(ClickOnTheButton, DropsTheCalendarDown) {
  TypingField typing("en_GB", kMarch10);
  typing.field->resize(72, 21);
  QTest::mouseClick(typing.field, Qt::LeftButton, {}, QPoint(65, 10));
  EXPECT_TRUE(typing.field->CalendarShown());
}

TEST_F(DateField, ReportsADoubleClickOnce) {
  int doubleClicks = 0;
  QObject::connect(&field, &TDateTimePicker::OnDblClick, [&] { ++doubleClicks; });
  field.resize(72, 21);
  QTest::mouseDClick(&field, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_EQ(doubleClicks, 1);
}

}  // namespace

namespace {

// Ctrl+C and Ctrl+V through the clipboard; the parsing itself is PastedDate's (PastedDateTest).
TEST(Clipboard, CopiesTheShownDateAndPastesOnlyADate) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  TDateTimePicker field;
  QLocale::setDefault(QLocale::system());
  int changes = 0;
  QObject::connect(&field, &TDateTimePicker::OnChange, [&] { ++changes; });
  field.SetValue(ComposeDateTime(DayNumber(QDate(2000, 3, 5)), kTimeOfDay));

  QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "05/03/2000");

  QApplication::clipboard()->setText("not a date");
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field.ShownDate(), QDate(2000, 3, 5));
  EXPECT_EQ(changes, 0);

  QApplication::clipboard()->setText("1999-12-31");
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field.ShownDate(), QDate(1999, 12, 31));
  EXPECT_EQ(field.Date(), ComposeDateTime(DayNumber(QDate(1999, 12, 31)), kTimeOfDay));
  EXPECT_EQ(changes, 1);
}

}  // namespace
