/*
 * Supplies the current date and time as a TDateTime, from a replaceable function while one is set
 * and from the system's local time otherwise.
 */
#include "components/Clock.h"

#include <QDateTime>

namespace {

std::function<TDateTime()>& ClockFunction() {
  static std::function<TDateTime()> clock;
  return clock;
}

}  // namespace

TDateTime ToTDateTime(const QDateTime& dateTime) {
  const QDate date = dateTime.date();
  const QTime time = dateTime.time();
  const TDateTime day = EncodeDate(date.year(), date.month(), date.day()).value_or(0);
  return ComposeDateTime(day, EncodeTime(time.hour(), time.minute(), time.second(), time.msec()));
}

TDateTime Now() {
  if (ClockFunction()) return ClockFunction()();
  return ToTDateTime(QDateTime::currentDateTime());
}

// An empty function brings back the system time.
void SetClock(std::function<TDateTime()> clock) {
  ClockFunction() = std::move(clock);
}
