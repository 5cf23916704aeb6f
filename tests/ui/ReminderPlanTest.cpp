#include "ui/ReminderPlan.h"

#include <gtest/gtest.h>

#include "model/CriticalDays.h"

namespace {

constexpr int32_t kToday = 45000;
const std::vector<Person> kFamily{{30000, "Anna"}, {31000, "Bo"}};

// A birth day whose first critical day from today on is `ahead` days away.
int32_t BirthDayCriticalIn(int ahead) {
  for (int32_t birth = 20000;; ++birth) {
    bool first = CriticalCycles(kToday + ahead - birth) != 0;
    for (int day = 0; first && day < ahead; ++day)
      first = CriticalCycles(kToday + day - birth) == 0;
    if (first) return birth;
  }
}

TEST(ReminderPlan, FromTodayToTheDaysAheadAndOnlyOnce) {
  ReminderSettings settings;
  settings.Enabled = true;
  const std::vector<Person> whom{{BirthDayCriticalIn(1), "Me"}};
  const DueReminders first = RemindersDue(settings, whom, kToday);
  ASSERT_EQ(first.Days.size(), 1u);
  EXPECT_EQ(first.Days[0].Day.Day, kToday + 1);
  EXPECT_EQ(first.LastDay, kToday + 1);

  settings.LastDay = first.LastDay;
  EXPECT_TRUE(RemindersDue(settings, whom, kToday).Days.empty()) << "a second start";
  EXPECT_EQ(RemindersDue(settings, whom, kToday).LastDay, kToday + 1);
  // Back from a clock set a day back, nothing comes again.
  EXPECT_TRUE(RemindersDue(settings, whom, kToday - 1).Days.empty());
  EXPECT_EQ(RemindersDue(settings, whom, kToday - 1).LastDay, kToday + 1);
  // The next day only the new day ahead is looked at.
  EXPECT_EQ(RemindersDue(settings, whom, kToday + 1).LastDay, kToday + 2);

  settings.LastDay.reset();
  settings.DaysAhead = 0;
  EXPECT_TRUE(RemindersDue(settings, whom, kToday).Days.empty());
  // A LastDay years ahead came from a clock set wrong.
  settings.DaysAhead = 1;
  settings.LastDay = kToday + 3000;
  EXPECT_EQ(RemindersDue(settings, whom, kToday).Days.size(), 1u);
}

TEST(ReminderPlan, OnlyDoubleDaysWhenAsked) {
  ReminderSettings settings;
  settings.DaysAhead = 7;
  settings.OnlyMultiple = true;
  for (const PersonDay& day : RemindersDue(settings, kFamily, kToday).Days)
    EXPECT_GE(CriticalCount(day.Day.Cycles), 2);
  EXPECT_EQ(RemindersDue(settings, {{kToday, "Born today"}}, kToday).Days.size(), 1u);
}

TEST(ReminderPlan, ThoseLeftOutAreNotReminded) {
  ReminderSettings settings;
  settings.Exclude = {"Bo"};
  EXPECT_EQ(RemindedPeople(settings, 1, kFamily, "Me"),
            (std::vector<Person>{{1, "Me"}, kFamily[0]}));
  settings.RemindMe = false;
  EXPECT_EQ(RemindedPeople(settings, 1, kFamily, "Me"), (std::vector<Person>{kFamily[0]}));
  // The Birth Date of a person of People goes by that person's name.
  EXPECT_EQ(RemindedPeople(settings, 30000, kFamily, "Me"), (std::vector<Person>{kFamily[0]}));
  settings.Exclude = {"Anna"};
  EXPECT_EQ(RemindedPeople(settings, 30000, kFamily, "Me"), (std::vector<Person>{kFamily[1]}));
}

TEST(ReminderPlan, TheNextTimeOfDayTodayOrTomorrow) {
  const QDate day(2027, 1, 4);
  EXPECT_EQ(NextReminderTime(QDateTime(day, QTime(8, 59, 59)), 9 * 60),
            QDateTime(day, QTime(9, 0)));
  EXPECT_EQ(NextReminderTime(QDateTime(day, QTime(9, 0)), 9 * 60),
            QDateTime(day.addDays(1), QTime(9, 0)));
  EXPECT_EQ(NextReminderTime(QDateTime(day, QTime(23, 0)), 0),
            QDateTime(day.addDays(1), QTime(0, 0)));
}

}  // namespace
