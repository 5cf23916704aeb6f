#include <unistd.h>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/WallClockTimer.h"

#ifdef __linux__
#include <sys/timerfd.h>
#endif

// On Linux a timerfd on the real-time clock: an absolute alarm that the kernel fires after a
// suspend if its time passed meanwhile, and cancels when the clock is set.
WallClockTimer::WallClockTimer(QObject* parent) : QObject(parent) {
#ifdef __linux__
  fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
#endif
  if (fd_ >= 0) {
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &WallClockTimer::Fired);
  } else {
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::VeryCoarseTimer);
    connect(timer_, &QTimer::timeout, this, &WallClockTimer::Due);
  }
}

WallClockTimer::~WallClockTimer() {
  if (fd_ >= 0) ::close(fd_);
}

void WallClockTimer::SetAlarm(const QDateTime& when) {
  const qint64 ms = when.toMSecsSinceEpoch();
#ifdef __linux__
  if (fd_ >= 0) {
    itimerspec alarm{};
    alarm.it_value.tv_sec = static_cast<time_t>(ms / 1000);
    alarm.it_value.tv_nsec = static_cast<long>(ms % 1000) * 1000000;
    // A zero time would disarm it: a time at the epoch is long past anyway.
    if (alarm.it_value.tv_sec <= 0) alarm.it_value = {0, 1};
    if (timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &alarm, nullptr) == 0)
      return;
    // The clock was set between our reading it and the alarm: the caller reads it again.
    if (errno == ECANCELED) {
      QTimer::singleShot(0, this, &WallClockTimer::Due);
      return;
    }
  }
#endif
  if (timer_)
    timer_->start(static_cast<int>(
        std::clamp<qint64>(ms - QDateTime::currentMSecsSinceEpoch(), 0, qint64{24} * 3600 * 1000)));
}

void WallClockTimer::Fired() {
  uint64_t expirations = 0;
  // ECANCELED: the clock was set; either way the alarm is spent and the caller sets it anew.
  if (::read(fd_, &expirations, sizeof expirations) < 0 && errno == EAGAIN) return;
  emit Due();
}
