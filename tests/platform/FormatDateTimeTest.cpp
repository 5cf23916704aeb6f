/*
 * Checks the text FormatDateTime makes from a pattern and a day number, in English and French, at
 * the ends of the date range and with no pattern. The default locale and the short date format are
 * shared by the process, so each test puts back what it changes.
 */
#include "platform/FormatDateTime.h"

#include <gtest/gtest.h>
#include <QLocale>

namespace {

TEST(FormatDateTime, FollowsThePatternWithTheLocalesNames) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const TDateTime march10 = *EncodeDate(2000, 3, 10) + 0.625;
  struct Case {
    const char* pattern;
    TDateTime value;
    const char* text;
  };
  // The value -1.25 gives 29 December 1899: the day is cut towards zero to -1, not rounded down to
  // -2. Day 2958466 is one past 31 December 9999 and, like NaN, gives empty text.
  for (Case c :
       {Case{"ddd dd mmm yy", march10, "Fri 10 Mar 00"}, Case{"dd/mm/yyyy", march10, "10/03/2000"},
        Case{"d m yy", *EncodeDate(1601, 1, 1), "1 1 01"},
        Case{"dddd d mmmm yyyy", -1.25, "Friday 29 December 1899"},
        Case{"ddd dd mmm yy", *EncodeDate(9999, 12, 31), "Fri 31 Dec 99"},
        Case{"ddd dd mmm yy", 2958466, ""},
        Case{"ddd dd mmm yy", std::numeric_limits<double>::quiet_NaN(), ""}}) {
    EXPECT_EQ(FormatDateTime(c.pattern, c.value).toStdString(), c.text) << c.pattern;
  }
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  EXPECT_EQ(FormatDateTime("ddd dd mmm yy", march10), "ven. 10 mars 00");
  QLocale::setDefault(QLocale::system());
}

}  // namespace

namespace {

// Without a pattern of its own a date follows the run time's default short date format.
TEST(FormatDateTime, WithoutAPatternUsesTheDefaultShortDateFormat) {
  const QString kept = ShortDateFormat();
  const TDateTime march10 = *EncodeDate(2000, 3, 10);
  for (const char* format : {"dd/mm/yyyy", "yyyy-mm-dd"}) {
    ShortDateFormat() = format;
    EXPECT_EQ(FormatDateTime("", march10), FormatDateTime(format, march10)) << format;
  }
  // An empty default is not replaced by another format.
  ShortDateFormat() = "";
  EXPECT_EQ(FormatDateTime("", march10), "");
  ShortDateFormat() = kept;
}

}  // namespace
