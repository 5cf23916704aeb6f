/*
 * Now asks the function SetClock last stored, and converts Qt's local time only while that is
 * empty.
 */
#include "platform/Clock.h"

#include <QDateTime>

#include "platform/CalendarDay.h"

namespace {

std::function<TDateTime()>& ClockFunction() {
  // Built on first use, so it is ready even for a call made during static initialisation.
  static std::function<TDateTime()> clock;
  return clock;
}

}  // namespace

TDateTime ToTDateTime(const QDateTime& dateTime) {
  const QTime time = dateTime.time();
  const TDateTime day = DayNumber(dateTime.date());
  return ComposeDateTime(day, EncodeTime(time.hour(), time.minute(), time.second(), time.msec()));
}

TDateTime Now() {
  if (ClockFunction()) return ClockFunction()();
  return ToTDateTime(QDateTime::currentDateTime());
}

void SetClock(std::function<TDateTime()> clock) {
  ClockFunction() = std::move(clock);
}
