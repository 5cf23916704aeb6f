#pragma once

#include <QDate>
#include <QWidget>

#include "components/DateSectionEditor.h"
#include "components/WheelNotches.h"
#include "model/TDateTime.h"

class CalendarDropDown;

// A date field holding a full TDateTime, date and time of day. It shows only the date, in the
// system's short date order and separators with a four-digit year, and drops a calendar down
// below it with its button, F4 or Alt+Down. Day, month and year are sections: Left and Right
// move between them, digits and separators fill them as DateSectionEditor describes, Up, Down
// and the mouse wheel step the selected one. Ctrl+C copies the date as shown; Ctrl+V takes a
// date written in the field's order or as ISO yyyy-mm-dd (see PastedDate). Its range is
// kDateRange (model/DateRange.h).
//
// The rule the program relies on:
// - Date() gives the full value, time of day included;
// - SetDate() changes only the whole day and keeps the field's own time of day; it does nothing
//   when the day is the same, and it never runs OnChange;
// - ChangeDate() writes the day as SetDate() does and reports a new day as a user's edit does,
//   for a program that moves the field on the user's behalf;
// - each new day the user gives runs OnChange, after which Date() carries that day with the
//   field's time of day. A typed date the field refuses runs nothing.
class TDateTimePicker : public QWidget {
  Q_OBJECT
  // The full starting value, as a form gives it; sets day and time of day, runs no OnChange.
  Q_PROPERTY(double value READ Date WRITE SetValue)

 public:
  explicit TDateTimePicker(QWidget* parent = nullptr);

  TDateTime Date() const;
  void SetDate(TDateTime value);
  void ChangeDate(TDateTime value);
  void SetValue(TDateTime value);

  QDate ShownDate() const { return editor_.Date(); }
  QString Text() const { return editor_.Text(); }  // as shown, half-typed digits included
  int SelectedSection() const { return editor_.Section(); }
  // Where the selected section starts and how long it is, in characters of Text().
  std::pair<int, int> SelectedSpan() const;
  int CaretPosition() const;  // at the start of the selected section
  bool CalendarShown() const;

  QSize sizeHint() const override;

 signals:
  void OnChange();
  void OnDblClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Edited(bool changed);
  void ShowChanges();
  void TakeChangesAsTold();
  void ToggleCalendar();
  void Picked(QDate date);
  void Paste();
  QRect ButtonRect() const;
  QRect TextRect() const;
  int SectionAt(int x) const;

  DateSectionEditor editor_;
  TDateTime value_ = 0;
  CalendarDropDown* calendar_ = nullptr;  // made when first dropped down
  WheelNotches wheel_;
  QString toldText_;  // what a screen reader was last told
  int toldCaret_ = 0;
  QDate toldDate_;
};
