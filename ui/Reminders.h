#pragma once

#include <QObject>
#include <vector>

#include "ui/CriticalDaysText.h"

class DesktopNotifier;
class TfrmMain;
class WallClockTimer;

// The reminders of critical days while the program runs: those due at once, then those due at
// each day's time, one alarm set to the next of them. Made only once reminders are on.
class TReminders : public QObject {
  Q_OBJECT

 public:
  explicit TReminders(TfrmMain& main);

  // Tells what is due now and sets the alarm anew: at a start, when the settings changed, and
  // when the alarm goes off or the clock was set.
  void RemindDue();

 private:
  TfrmMain& main_;
  WallClockTimer* alarm_;
  DesktopNotifier* notifier_;
  std::vector<PersonDay> told_;  // what the notifications' Show action shows, by key
};
