#pragma once

#include <QDateTime>
#include <QObject>

class QSocketNotifier;
class QTimer;

// One alarm at a time of the wall clock: it goes off at that time, also when the machine slept
// through it (then at the wake), and tells when the clock is set, so that the alarm may be set
// anew. Nothing runs in between: no polling.
class WallClockTimer : public QObject {
  Q_OBJECT

 public:
  explicit WallClockTimer(QObject* parent = nullptr);
  ~WallClockTimer() override;

  // Replaces the alarm set before; a time already past goes off at once.
  void SetAlarm(const QDateTime& when);

 signals:
  // The alarm's time came, or the clock was set: the alarm is off until set again.
  void Due();

 private:
  void Fired();

  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* timer_ = nullptr;  // where the system has no wall-clock alarm
};
