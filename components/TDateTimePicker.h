#pragma once

#include <QDateEdit>

#include "model/TDateTime.h"

// A date field holding a full TDateTime, date and time of day. It shows only the date, in the
// system's short date format, with a drop-down calendar aligned to its left; the user edits the
// day, month or year sections or picks from the calendar (no free text is parsed). Its range is
// 1 January 1601 to 31 December 9999.
//
// The rule the program relies on:
// - Date() gives the full value, time of day included;
// - SetDate() changes only the whole day and keeps the field's own time of day; it does nothing
//   when the day is the same, and it never runs OnChange;
// - a change the user makes runs OnChange, after which Date() carries the new day with the
//   field's time of day.
class TDateTimePicker : public QDateEdit {
  Q_OBJECT
  // The full starting value, as a form gives it; sets day and time of day, runs no OnChange.
  Q_PROPERTY(double value READ Date WRITE SetValue)

 public:
  explicit TDateTimePicker(QWidget* parent = nullptr);

  TDateTime Date() const;
  void SetDate(TDateTime value);
  void SetValue(TDateTime value);

 signals:
  void OnChange();
  void OnDblClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TDateTime value_ = 0;
  bool settingFromCode_ = false;
};
