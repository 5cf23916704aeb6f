/*
 * Sets alarms on a WallClockTimer and counts its Due signals while the event loop runs.
 */
#include "platform/WallClockTimer.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

TEST(WallClockTimer, GoesOffAtItsTimeAndOnlyOnce) {
  WallClockTimer timer;
  QSignalSpy due(&timer, &WallClockTimer::Due);
  timer.SetAlarm(QDateTime::currentDateTime().addMSecs(50));
  EXPECT_TRUE(due.wait(5000));
  EXPECT_EQ(due.count(), 1);
  // Waits on for a second signal, which must not come.
  EXPECT_FALSE(due.wait(200));
}

TEST(WallClockTimer, ATimePastGoesOffAtOnceAndANewAlarmReplacesTheOld) {
  WallClockTimer timer;
  QSignalSpy due(&timer, &WallClockTimer::Due);
  timer.SetAlarm(QDateTime::currentDateTime().addSecs(3600));
  timer.SetAlarm(QDateTime::currentDateTime().addDays(-1));
  EXPECT_TRUE(due.wait(5000));
  // One signal, from the second alarm; the first was an hour away.
  EXPECT_EQ(due.count(), 1);
}

}  // namespace
