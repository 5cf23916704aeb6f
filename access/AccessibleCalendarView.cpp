/*
 * Presents a calendar's day table to a screen reader as cells made on demand. child() gives a cell
 * small functions that look up the model, the view and the calendar at each question, so a cell
 * made once still tells the truth after the month changes. focusChild() asks those same cells for
 * their state, so focus is decided in one place.
 */
#include "access/AccessibleCalendarView.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>

namespace {

// Row 0 of the table's model holds the weekday names; the weeks follow.
constexpr int kFirstWeekRow = 1;

// The date a day cell shows. The table shows only day numbers: a large one in the first week
// row belongs to the month before, a small one in the last rows to the month after.
QDate CellDate(const QCalendarWidget* calendar, const QModelIndex& index) {
  // A weekday name does not read as a number; the invalid date returned tells the callers that the
  // cell is no day.
  bool isNumber = false;
  const int day = index.data(Qt::DisplayRole).toInt(&isNumber);
  if (!isNumber || day < 1) return {};
  const QDate month(calendar->yearShown(), calendar->monthShown(), 1);
  int shift = 0;
  if (index.row() == kFirstWeekRow && day > 7) shift = -1;
  // Even when the first week row belongs wholly to the month before, the next two hold 1 to 14 and
  // the fourth starts at 15, so a smaller day there is the next month's.
  if (index.row() >= kFirstWeekRow + 3 && day < 15) shift = 1;
  // addMonths() carries the year: with January 2024 shown, a 31 in the first week row becomes 31
  // December 2023.
  const QDate shown = month.addMonths(shift);
  return QDate(shown.year(), shown.month(), day);
}

}  // namespace

AccessibleCalendarView::AccessibleCalendarView(QTableView* view, QCalendarWidget* calendar)
    : QAccessibleWidget(view, QAccessible::Table), calendar_(calendar) {}

QTableView* AccessibleCalendarView::View() const {
  return static_cast<QTableView*>(widget());
}

int AccessibleCalendarView::childCount() const {
  const QAbstractItemModel* model = View()->model();
  // A model of 7 rows and 7 columns gives 8 * 8 = 64 children; no model gives 0, which also stops
  // child() before it touches the model.
  return model ? (model->rowCount() + 1) * (model->columnCount() + 1) : 0;
}

QAccessibleInterface* AccessibleCalendarView::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  QTableView* view = View();
  QCalendarWidget* calendar = calendar_;
  return cells_.At(index, [view, calendar](int i) {
    const int columns = view->model()->columnCount() + 1;
    // With 7 model columns, columns is 8 and child 19 is model row 1, column 2. Header cells get
    // -1, for which the model has no valid index.
    const int row = i / columns - 1, column = i % columns - 1;
    auto cell = [view, row, column] { return view->model()->index(row, column); };
    auto name = [calendar, row, cell]() -> QString {
      if (row < 0 || !cell().isValid()) return {};
      const QDate date = CellDate(calendar, cell());
      if (!date.isValid()) return cell().data(Qt::DisplayRole).toString();
      return QLocale().toString(date, QLocale::LongFormat);
    };
    auto place = [view, cell]() -> QRect {
      if (!cell().isValid()) return {};
      const QRect r = view->visualRect(cell());
      // visualRect() speaks in viewport coordinates, but a part's place is in its owner's, here
      // the view's.
      return {view->viewport()->mapTo(view, r.topLeft()), r.size()};
    };
    auto press = [calendar, cell] {
      const QDate date = CellDate(calendar, cell());
      if (!date.isValid()) return;
      calendar->setSelectedDate(date);
      // Setting the date does not emit activated(), so it is sent by hand, after the selection has
      // moved.
      emit calendar->activated(date);
    };
    auto addState = [view, calendar, cell](QAccessible::State& state) {
      if (!cell().isValid()) {
        state.invisible = true;
        return;
      }
      state.selectable = state.focusable = true;
      state.selected = CellDate(calendar, cell()) == calendar->selectedDate();
      state.focused = view->hasFocus() && view->currentIndex() == cell();
    };
    return new AccessiblePart(view, {QAccessible::Cell, name, place, press, addState});
  });
}

int AccessibleCalendarView::indexOfChild(const QAccessibleInterface* child) const {
  return cells_.IndexOf(child);
}

QAccessibleInterface* AccessibleCalendarView::focusChild() const {
  if (!View()->hasFocus()) return nullptr;
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* cell = child(i);
    if (cell && cell->state().focused) return cell;
  }
  return nullptr;
}
