/*
 * Turns the critical days now due into desktop notifications and sets one alarm for the next
 * round, each round starting the next. Every day told of is appended to a list that is never
 * shortened here, and its index is the notification's key, so the Show action finds its day even
 * for an older notification.
 */
#include "ui/Reminders.h"

#include <QDateTime>

#include "platform/Clock.h"
#include "platform/DesktopNotifier.h"
#include "platform/TTrayIcon.h"
#include "platform/WallClockTimer.h"
#include "ui/ReminderPlan.h"
#include "ui/WebSite.h"
#include "ui/fbio.h"

TReminders::TReminders(TfrmMain& main)
    : QObject(&main),
      main_(main),
      alarm_(new WallClockTimer(this)),
      notifier_(new DesktopNotifier(
          {QString::fromLatin1(kApplicationName), QString::fromLatin1(kApplicationId)},
          main.TrayIcon(), this)) {
  connect(alarm_, &WallClockTimer::Due, this, &TReminders::RemindDue);
  connect(notifier_, &DesktopNotifier::ShowAsked, this, [this](int key) {
    if (key >= 0 && size_t(key) < told_.size()) main_.ShowDay(told_[size_t(key)].Day.Day);
  });
}

void TReminders::RemindDue() {
  const ReminderSettings& settings = main_.Reminders();
  if (!settings.Enabled) return;
  const CriticalDaysWords words = main_.CriticalWords();
  const auto today = static_cast<int32_t>(WholeDay(Now()));
  const DueReminders due = RemindersDue(
      settings, RemindedPeople(settings, main_.BirthDay(), main_.People().People(), words.Me()),
      today);
  for (const PersonDay& day : due.Days) {
    told_.push_back(day);
    notifier_->Notify(words.Reminder(day.Who.Name, day.Day.Day, today, day.Day.Cycles),
                      main_.Word("wShow"), int(told_.size()) - 1);
  }
  // With today 100 and three days ahead, 103 is kept; a second call that day then starts at 104,
  // past its last day, and has nothing new to tell.
  if (due.LastDay != settings.LastDay) main_.RemindedTo(due.LastDay);
  alarm_->SetAlarm(NextReminderTime(QDateTime::currentDateTime(), settings.Minutes));
}
