#include "components/TDateTimePicker.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr TDateTime kFirstDay = -109205;  // 1 January 1601
constexpr TDateTime kLastDay = 2958465;   // 31 December 9999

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
  EXPECT_EQ(field.date(), c.shown);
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
  EXPECT_EQ(field.date(), QDate(1998, 1, 12));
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
  EXPECT_EQ(field.date(), c.shown);
  EXPECT_EQ(changes, 0);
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

struct KeyCase {
  TDateTime start;
  QDateTimeEdit::Section section;
  Qt::Key key;
  TDateTime expected;
  int expectedChanges;
};

class UserStep : public DateField, public testing::WithParamInterface<KeyCase> {};

TEST_P(UserStep, RunsOnChangeOnceAndKeepsTheTimeOfDay) {
  const KeyCase& c = GetParam();
  field.SetValue(c.start);
  field.setCurrentSection(c.section);
  QTest::keyClick(&field, c.key);
  EXPECT_EQ(field.Date(), c.expected);
  EXPECT_EQ(changes, c.expectedChanges);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, UserStep,
    testing::Values(
        KeyCase{35807.25, QDateTimeEdit::DaySection, Qt::Key_Up, 35808.25, 1},
        KeyCase{35807.25, QDateTimeEdit::DaySection, Qt::Key_Down, 35806.25, 1},
        KeyCase{35807.25, QDateTimeEdit::MonthSection, Qt::Key_Up, 35838.25, 1},
        KeyCase{35807.25, QDateTimeEdit::YearSection, Qt::Key_Up, 36172.25, 1},
        KeyCase{-1.25, QDateTimeEdit::DaySection, Qt::Key_Down, -2.25, 1},
        KeyCase{0.25, QDateTimeEdit::DaySection, Qt::Key_Down, -1.25, 1},
        KeyCase{-1.25, QDateTimeEdit::DaySection, Qt::Key_Up, 0.25, 1},
        KeyCase{kLastDay + 0.5, QDateTimeEdit::DaySection, Qt::Key_Up, kLastDay + 0.5, 0},
        KeyCase{kFirstDay - 0.5, QDateTimeEdit::DaySection, Qt::Key_Down, kFirstDay - 0.5, 0}));

// A pick from the calendar reaches the field as a plain date change.
TEST_F(DateField, PickedDateRunsOnChangeOnceAndKeepsTheTimeOfDay) {
  field.SetValue(-1.25);
  field.setDate(QDate(1800, 6, 1));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(WholeDay(field.Date()), *EncodeDate(1800, 6, 1));
  EXPECT_EQ(TimeOfDay(field.Date()), 0.25);
}

struct TypedCase {
  const char* year;
  TDateTime expected;
  int expectedChanges;
};

class TypedYear : public DateField, public testing::WithParamInterface<TypedCase> {};

// Return reports the date again even when the user typed the year it already had.
TEST_P(TypedYear, CountsOnlyWhenFinishedAndOnlyWhenTheDayMoved) {
  const TypedCase& c = GetParam();
  field.setDisplayFormat("yyyy-MM-dd");  // four-digit years whatever the system's format
  field.SetValue(35807.25);
  field.setSelectedSection(QDateTimeEdit::YearSection);
  QTest::keyClicks(&field, c.year);
  EXPECT_EQ(changes, 0);
  QTest::keyClick(&field, Qt::Key_Return);
  EXPECT_EQ(field.Date(), c.expected);
  EXPECT_EQ(changes, c.expectedChanges);
}

INSTANTIATE_TEST_SUITE_P(Years, TypedYear,
                         testing::Values(TypedCase{"2001", 36903.25, 1},
                                         TypedCase{"1998", 35807.25, 0}));

// The text fills the field but for its frame; each must report the double click, and only once.
class DoubleClick : public DateField, public testing::WithParamInterface<bool> {};

TEST_P(DoubleClick, RunsOnDblClickOnce) {
  int doubleClicks = 0;
  QObject::connect(&field, &TDateTimePicker::OnDblClick, [&] { ++doubleClicks; });
  const bool onText = GetParam();
  QWidget* target = onText ? static_cast<QWidget*>(field.findChild<QLineEdit*>()) : &field;
  QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
  EXPECT_EQ(doubleClicks, 1);
}

INSTANTIATE_TEST_SUITE_P(OnTextOrFrame, DoubleClick, testing::Bool());

}  // namespace

namespace {

// The forms give a date field 72 x 21 pixels; a day/month/four-digit-year date must show whole.
TEST_F(DateField, ShowsAFullShortDateInTheFormsWidth) {
  field.setDisplayFormat("dd/MM/yyyy");
  field.SetValue(46386);  // 31 December 2026
  field.setGeometry(0, 0, 72, 21);
  field.show();
  QLineEdit* edit = field.findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  const int textWidth = edit->fontMetrics().horizontalAdvance(edit->text());
  EXPECT_LE(textWidth, edit->contentsRect().width() - 4) << "QLineEdit keeps 2 pixels each side";
}

}  // namespace
