/*
 * Runs the alarm on a single-shot QTimer whose delay is held between 0 and 24 hours, so a farther
 * alarm emits Due early and has to be set again.
 */
#include <QTimer>
#include <algorithm>

#include "platform/WallClockTimer.h"

WallClockTimer::WallClockTimer(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  timer_->setTimerType(Qt::VeryCoarseTimer);
  connect(timer_, &QTimer::timeout, this, &WallClockTimer::Due);
}

WallClockTimer::~WallClockTimer() = default;

void WallClockTimer::SetAlarm(const QDateTime& when) {
  timer_->start(static_cast<int>(std::clamp<qint64>(
      when.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch(), 0, 24 * 3600 * 1000)));
}

void WallClockTimer::Fired() {}
