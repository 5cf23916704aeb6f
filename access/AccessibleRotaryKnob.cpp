/*
 * Maps the numeric value interface onto the knob's position and limits, reading the knob at each
 * call. A change from the screen reader goes through SetPosition(), so the knob itself handles it.
 */
#include "access/AccessibleRotaryKnob.h"

#include "components/TRotaryKnob.h"

AccessibleRotaryKnob::AccessibleRotaryKnob(TRotaryKnob* knob)
    : QAccessibleWidget(knob, QAccessible::Dial) {}

TRotaryKnob* AccessibleRotaryKnob::Knob() const {
  return static_cast<TRotaryKnob*>(widget());
}

void* AccessibleRotaryKnob::interface_cast(QAccessible::InterfaceType t) {
  // Converted to the value base before it becomes a void*, because the caller reads the pointer as
  // exactly that type.
  if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QString AccessibleRotaryKnob::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return QString::number(Knob()->Position());
  return QAccessibleWidget::text(t);
}

QVariant AccessibleRotaryKnob::currentValue() const {
  return Knob()->Position();
}

void AccessibleRotaryKnob::setCurrentValue(const QVariant& value) {
  // A value that cannot be converted to a number arrives as 0.
  Knob()->SetPosition(value.toInt());
}

QVariant AccessibleRotaryKnob::maximumValue() const {
  return Knob()->Max();
}

QVariant AccessibleRotaryKnob::minimumValue() const {
  return Knob()->Min();
}

QVariant AccessibleRotaryKnob::minimumStepSize() const {
  // Positions are whole numbers, so the smallest step is one.
  return 1;
}
