/*
 * Checks the calendar text and the wording made from critical days. CriticalDaysOf finds a small
 * family's days over a span, CriticalDayEvents words them and ICalendarText writes them out; the
 * dates are then read back from that text and held against the list it came from. Cycles travel as
 * a bit mask, from the lowest bit up: Physical, Emotional, Intellectual, Intuitional. The other
 * tests cover the UIDs, the reminder sentences and the order of people around a birth date.
 */
#include "ui/CriticalDaysText.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "components/TMultiLang.h"
#include "model/CriticalDays.h"
#include "platform/CalendarDay.h"

namespace {

// The second name holds a comma, quotes, a semicolon and a letter outside ASCII: the calendar must
// put a backslash before the comma and the semicolon and leave the rest as it is.
const std::vector<Person> kFamily{{30000, "Anna Lindqvist"}, {31000, "Bo, \"Ek\"; Åsa"}};

TEST(CriticalDaysCalendar, OneAllDayEventPerPersonAndCriticalDay) {
  const CriticalDaysWords words(EnglishCriticalDaysWords());
  const std::vector<PersonDay> days = CriticalDaysOf(kFamily, 45000, 45000 + 60);
  const QByteArray text = ICalendarText(CriticalDayEvents(days, words),
                                        QDateTime(QDate(2027, 1, 4), QTime(12, 0), Qt::UTC));
  EXPECT_TRUE(text.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:"));
  EXPECT_TRUE(text.endsWith("END:VCALENDAR\r\n"));
  EXPECT_FALSE(text.contains(QByteArray("\r\n\r\n")));
  // Equal counts mean that no line feed stands without its carriage return.
  EXPECT_EQ(text.count("\n"), text.count("\r\n"));
  EXPECT_EQ(text.count("BEGIN:VEVENT\r\n"), qsizetype(days.size()));
  EXPECT_EQ(text.count("DTSTAMP:20270104T120000Z\r\n"), qsizetype(days.size()));
  EXPECT_TRUE(text.contains("SUMMARY:Bo\\, \"Ek\"\\; Åsa: "));
  // Every event's date is a critical day of its person's, with the cycles its UID names.
  static const QRegularExpression kStart("DTSTART;VALUE=DATE:(\\d{8})\r\n");
  qsizetype events = 0;
  for (auto match = kStart.globalMatch(QString::fromUtf8(text)); match.hasNext(); ++events) {
    const int32_t day = static_cast<int32_t>(
        DayNumber(QDate::fromString(match.next().captured(1), QStringLiteral("yyyyMMdd"))));
    // The nth event is held against the nth day, so the events must be written in the order of
    // `days`.
    const PersonDay& expected = days[size_t(events)];
    EXPECT_EQ(day, expected.Day.Day);
    // The mask is worked out again from the person's age in days.
    EXPECT_EQ(CriticalCycles(day - expected.Who.BirthDay), expected.Day.Cycles);
    EXPECT_NE(expected.Day.Cycles, 0);
  }
  EXPECT_EQ(events, qsizetype(days.size()));
}

TEST(CriticalDaysCalendar, TheSameUidForTheSamePersonDayAndCycles) {
  const CriticalDay day{45010, 0b0011};
  EXPECT_EQ(CriticalDayUid("Anna", day), CriticalDayUid("Anna", day));
  EXPECT_NE(CriticalDayUid("Anna", day), CriticalDayUid("Bo", day));
  EXPECT_NE(CriticalDayUid("Anna", day), CriticalDayUid("Anna", {45010, 0b0001}));
  EXPECT_NE(CriticalDayUid("Anna", day), CriticalDayUid("Anna", {45011, 0b0011}));
  EXPECT_TRUE(CriticalDayUid("Anna", day)
                  .startsWith(CalendarDay(45010).toString(QStringLiteral("yyyyMMdd"))));
}

TEST(CriticalDaysText, NamesThePersonTheDayAndTheCycles) {
  const CriticalDaysWords words(EnglishCriticalDaysWords());
  EXPECT_EQ(words.Reminder("Anna Lindqvist", 45001, 45000, 0b0011),
            "Anna Lindqvist: tomorrow, Physical and Emotional critical (double)");
  EXPECT_EQ(words.Reminder("Bo", 45000, 45000, 0b0100), "Bo: today, Intellectual critical");
  EXPECT_EQ(words.Cycles(0b1110), "Emotional, Intellectual and Intuitional");
  EXPECT_EQ(words.CalendarDay("Bo", 0b1111),
            "Bo: Physical, Emotional, Intellectual and Intuitional critical (quadruple)");
  EXPECT_FALSE(words.Day(45005, 45000).isEmpty());
}

TEST(CriticalDaysText, TheBirthDateIsThePersonWhoHasIt) {
  // Day 31000 is Bo's, so Bo moves to the front and is not listed twice. Day 1 is nobody's, so a
  // "Me" born then goes before the unchanged family.
  EXPECT_EQ(BirthDateAndPeople(31000, kFamily, "Me"),
            (std::vector<Person>{{31000, kFamily[1].Name}, kFamily[0]}));
  EXPECT_EQ(BirthDateAndPeople(1, kFamily, "Me"),
            (std::vector<Person>{{1, "Me"}, kFamily[0], kFamily[1]}));
}

}  // namespace
