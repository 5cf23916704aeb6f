#include "platform/Clock.h"

#include <QDateTime>
#include <utility>

#include "platform/CalendarDay.h"

namespace {

TimeSource& StoodInClock() {
  // Built empty on first use, so Now reads the system clock until SetClock fills it.
  static TimeSource clock;
  return clock;
}

}  // namespace

TDateTime ToTDateTime(const QDateTime& dateTime) {
  const QTime time = dateTime.time();
  const TDateTime day = DayNumber(dateTime.date());
  return ComposeDateTime(day, EncodeTime(time.hour(), time.minute(), time.second(), time.msec()));
}

TDateTime Now() {
  if (StoodInClock()) return StoodInClock()();
  return ToTDateTime(QDateTime::currentDateTime());
}

TimeSource SetClock(TimeSource clock) {
  return std::exchange(StoodInClock(), std::move(clock));
}
