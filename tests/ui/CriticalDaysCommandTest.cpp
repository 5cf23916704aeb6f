/*
 * Feeds argument lists to ReadCommandLine and checks the CommandLine that comes back. A table row
 * holds either the request its arguments must give or the first line of the answer that refuses
 * them, and the presence of the request picks which of the two is checked. The tray flag has a
 * plain test after the table.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ui/CommandLine.h"

namespace {

struct CalendarCase {
  QStringList arguments;  // after the program's name
  // Left empty for a refusal, which makes the test compare `error`; with a request here, `error`
  // is not read.
  std::optional<CriticalDaysRequest> request;
  const char* error;  // the one line of a value the days cannot take
};

class ReadingCriticalDays : public testing::TestWithParam<CalendarCase> {};

TEST_P(ReadingCriticalDays, TakesItsValuesOrRefusesThemInOneLine) {
  const CalendarCase& c = GetParam();
  // The program's path goes in front because `arguments` starts after it. The refusals are still
  // expected to begin with the bare "ondulor: ".
  const CommandLine commandLine =
      ReadCommandLine(QStringList{QStringLiteral("/usr/bin/ondulor")} + c.arguments);
  EXPECT_FALSE(commandLine.exportChart);
  if (!c.request) {
    EXPECT_FALSE(commandLine.criticalDays);
    ASSERT_TRUE(commandLine.answer);
    // Compares the first line alone, so whatever text follows it in the answer is left unchecked.
    EXPECT_EQ(commandLine.answer->text.section('\n', 0, 0), QString::fromUtf8(c.error));
    return;
  }
  EXPECT_FALSE(commandLine.answer);
  ASSERT_TRUE(commandLine.criticalDays);
  const CriticalDaysRequest& read = *commandLine.criticalDays;
  EXPECT_EQ(read.CalendarPath, c.request->CalendarPath);
  EXPECT_EQ(read.Days, c.request->Days);
  EXPECT_EQ(read.BirthDate, c.request->BirthDate);
  EXPECT_EQ(read.With, c.request->With);
  EXPECT_EQ(read.People, c.request->People);
}

// Without --days the request holds 365. The birth date 1974-12-15 is read as day 27378, counted
// from 1899-12-30 as day 0. The ending .ICS counts like .ics, and " Anna " loses its outer spaces.
INSTANTIATE_TEST_SUITE_P(
    Calendar, ReadingCriticalDays,
    testing::Values(
        CalendarCase{{"--export", "x.ics"}, CriticalDaysRequest{"x.ics", 365, {}, {}, false}, ""},
        CalendarCase{{"--export", "X.ICS", "--days", "30", "--people", "--birth", "1974-12-15"},
                     CriticalDaysRequest{"X.ICS", 30, 27378, {}, true},
                     ""},
        CalendarCase{{"--critical-days", "--with", " Anna "},
                     CriticalDaysRequest{"", 365, {}, "Anna", false},
                     ""},
        CalendarCase{{"--critical-days", "--days", "0"},
                     {},
                     "ondulor: --days: '0' is no number of days from 1 to 3660."},
        CalendarCase{{"--export", "x.ics", "--days", "ten"},
                     {},
                     "ondulor: --days: 'ten' is no number of days from 1 to 3660."},
        CalendarCase{{"--critical-days", "--with", "Anna", "--people"},
                     {},
                     "ondulor: --with names one person: not with --people or --birth."},
        CalendarCase{{"--critical-days", "--export", "x.ics"},
                     {},
                     "ondulor: --critical-days prints the days: not with --export."},
        CalendarCase{{"--export", "x.ics", "--size", "big"},
                     {},
                     "ondulor: --date, --size and --cycles go with the export of a chart."},
        CalendarCase{
            {"--people"}, {}, "ondulor: --people goes with --critical-days or --export FILE.ics."},
        // A chart's export takes --days as the long view's span.
        CalendarCase{{"--export", "x.png", "--days", "3"},
                     {},
                     "ondulor: --days: '3' is no number from 7 to 366."}));

TEST(ReadingTheTray, StartsHiddenOnlyWhenAsked) {
  EXPECT_FALSE(ReadCommandLine({"ondulor"}).tray);
  const CommandLine tray = ReadCommandLine({"ondulor", "--tray"});
  EXPECT_TRUE(tray.tray);
  EXPECT_FALSE(tray.answer);
}

}  // namespace
