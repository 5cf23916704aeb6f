/*
 * Checks the reminder settings in an ini text: defaults for absent or broken values, a write and
 * read that keeps every field, and the escaping of the list of excluded names. The last reminded
 * day has its own writer, so the round trip calls both writers on one text and reads the result
 * back after each change.
 */
#include "settings/RemindersSection.h"

#include <gtest/gtest.h>

namespace {

IniFileText Text(const QByteArray& text) {
  return {IniFileText::Encoding::Bytes, text, {}};
}

TEST(RemindersSection, NoSectionGivesTheDefaults) {
  const ReminderSettings read = IniReadReminders(Text("[Options]\r\nLang=1\r\n"));
  EXPECT_EQ(read, ReminderSettings{});
  EXPECT_FALSE(read.Enabled);
  EXPECT_EQ(read.DaysAhead, 1);
  EXPECT_EQ(read.Minutes, 9 * 60);
}

TEST(RemindersSection, ReadsWhatItWrites) {
  ReminderSettings settings;
  settings.Enabled = true;
  settings.DaysAhead = 7;
  // Times are minutes after midnight: 23 * 60 + 59 = 1439, the last minute of a day, written as
  // 23:59.
  settings.Minutes = 23 * 60 + 59;
  settings.OnlyMultiple = true;
  settings.Exclude = {"Anna; Bo", "C:\\x", "'quoted'", "Åsa"};
  settings.RemindMe = false;
  IniFileText file = Text("[Options]\r\nLang=1\r\n");
  EXPECT_TRUE(IniSetReminders(file, settings));
  EXPECT_TRUE(file.text.startsWith("[Options]\r\nLang=1\r\n[Reminders]\r\nEnabled=1\r\n"));
  EXPECT_TRUE(file.text.contains("Time=23:59\r\n"));
  EXPECT_TRUE(file.text.contains("Only=double\r\n"));
  EXPECT_TRUE(file.text.contains("Exclude=Anna\\; Bo;C:\\\\x;'quoted';Åsa\r\n"));
  EXPECT_EQ(IniReadReminders(file), settings);
  // Written again unchanged, the file stays as it is.
  EXPECT_FALSE(IniSetReminders(file, settings));

  EXPECT_TRUE(IniSetLastReminded(file, 45000));
  settings.LastDay = 45000;
  EXPECT_EQ(IniReadReminders(file), settings);

  // Back to every critical day and the Birth Date reminded of: their keys go.
  settings.OnlyMultiple = false;
  settings.RemindMe = true;
  EXPECT_TRUE(IniSetReminders(file, settings));
  EXPECT_FALSE(file.text.contains("Only="));
  // The search is case-sensitive, so the "me=" within "Time=" does not count as the key.
  EXPECT_FALSE(file.text.contains("Me="));
  EXPECT_EQ(IniReadReminders(file), settings);
}

TEST(RemindersSection, ABrokenValueIsItsDefault) {
  const ReminderSettings read = IniReadReminders(
      Text("[Reminders]\r\nEnabled=yes\r\nDaysAhead=8\r\nTime=24:00\r\nOnly=triple\r\n"
           "LastDay=soon\r\nMe=x\r\n"));
  ReminderSettings defaults;
  EXPECT_EQ(read, defaults);
  // Hours and minutes need two digits each and a colon between them, so even "9:00" is refused.
  for (const char* time : {"9:00", "09:60", "09-00", "0a:00", ""})
    EXPECT_FALSE(ParseTimeOfDay(QString::fromLatin1(time))) << time;
  // Out-of-range days are not clamped: -1 gives the default 1, not 0, though 0 itself is valid.
  EXPECT_EQ(IniReadReminders(Text("[Reminders]\r\nDaysAhead=-1\r\n")).DaysAhead, 1);
  EXPECT_EQ(IniReadReminders(Text("[Reminders]\r\nDaysAhead=0\r\n")).DaysAhead, 0);
  EXPECT_EQ(IniReadReminders(Text("[reminders]\r\nonly=DOUBLE\r\n")).OnlyMultiple, true);
}

TEST(RemindersSection, NamesSplitAtUnescapedSemicolons) {
  // Empty pieces are dropped and blanks trimmed. A backslash escapes a semicolon or another
  // backslash, and a lone one at the end stays, so the last piece is F with its backslash.
  EXPECT_EQ(SplitNames("Anna;;  Bo ;C\\;D;E\\\\;F\\"),
            (QStringList{"Anna", "Bo", "C;D", "E\\", "F\\"}));
  EXPECT_EQ(SplitNames(JoinNames({"a;b\\", "c"})), (QStringList{"a;b\\", "c"}));
}

}  // namespace
