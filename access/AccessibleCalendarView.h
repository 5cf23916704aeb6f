#pragma once

#include <QAccessibleWidget>

#include "access/AccessiblePart.h"

class QCalendarWidget;
class QTableView;

// The day table of a month calendar, to a screen reader: a table whose cells are named by their
// full date (the weekday headers by their day's name) rather than by the day's number alone.
// Its children are counted as Qt counts them when it tells of the current cell: a row and a
// column of (hidden) headers first.
class AccessibleCalendarView : public QAccessibleWidget {
 public:
  AccessibleCalendarView(QTableView* view, QCalendarWidget* calendar);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  // The current day, while the table has the keyboard.
  QAccessibleInterface* focusChild() const override;

 private:
  QTableView* View() const;

  QCalendarWidget* calendar_;
  mutable AccessibleParts cells_;
};
