/*
 * Lets a screen reader read a date field both as text and as a number, asking the field anew for
 * each answer. The text side offers one selection, the chosen section, and ignores requests to
 * move it or the caret. The value side works in day numbers, and setCurrentValue() is the one way
 * in for a change.
 */
#include "access/AccessibleDateField.h"

#include "components/TDateTimePicker.h"
#include "model/DateRange.h"
#include "platform/CalendarDay.h"

AccessibleDateField::AccessibleDateField(TDateTimePicker* field)
    : QAccessibleWidget(field, QAccessible::SpinBox) {}

TDateTimePicker* AccessibleDateField::Field() const {
  return static_cast<TDateTimePicker*>(widget());
}

// QAccessibleWidget knows nothing of the two added bases, so they are handed out here. The casts
// matter: each base lies at its own address within the object, and a void pointer cannot be
// adjusted later.
void* AccessibleDateField::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QString AccessibleDateField::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return Field()->Text();
  return QAccessibleWidget::text(t);
}

// The end is one past the last selected character: a section of length 2 at 3 gives 3 and 5. Any
// other request gives the empty span 0 to 0.
void AccessibleDateField::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || selectionCount() == 0) return;
  const auto [start, length] = Field()->SelectedSpan();
  *startOffset = start;
  *endOffset = start + length;
}

// The selected section shows as selected only while the field has the keyboard.
int AccessibleDateField::selectionCount() const {
  return Field()->hasFocus() ? 1 : 0;
}

void AccessibleDateField::addSelection(int, int) {}

void AccessibleDateField::removeSelection(int) {}

void AccessibleDateField::setSelection(int, int, int) {}

int AccessibleDateField::cursorPosition() const {
  return Field()->CaretPosition();
}

void AccessibleDateField::setCursorPosition(int) {}

QString AccessibleDateField::text(int startOffset, int endOffset) const {
  const QString shown = Field()->Text();
  // A negative or too large end means the end of the text: with 10 characters, 3 and -1 give the
  // last 7. This comes first so that the start is checked against the real end.
  if (endOffset < 0 || endOffset > shown.size()) endOffset = int(shown.size());
  if (startOffset < 0 || startOffset > endOffset) return {};
  return shown.mid(startOffset, endOffset - startOffset);
}

int AccessibleDateField::characterCount() const {
  return int(Field()->Text().size());
}

// Places of single characters are not given, so this is empty and offsetAtPoint() answers -1.
QRect AccessibleDateField::characterRect(int) const {
  return {};
}

int AccessibleDateField::offsetAtPoint(const QPoint&) const {
  return -1;
}

void AccessibleDateField::scrollToSubstring(int, int) {}

QString AccessibleDateField::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  return {};
}

QVariant AccessibleDateField::currentValue() const {
  return DayNumber(Field()->ShownDate());
}

void AccessibleDateField::setCurrentValue(const QVariant& value) {
  bool isNumber = false;
  const double day = value.toDouble(&isNumber);
  // A value that is no number or lies outside the range is dropped silently; currentValue() tells
  // what holds afterwards.
  if (isNumber && InDateRange(day)) Field()->ChangeDate(day);
}

QVariant AccessibleDateField::maximumValue() const {
  return kDateRange.Last;
}

QVariant AccessibleDateField::minimumValue() const {
  return kDateRange.First;
}

// Values are day numbers, so 1 is one day.
QVariant AccessibleDateField::minimumStepSize() const {
  return 1;
}
