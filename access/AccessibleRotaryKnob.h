#pragma once

#include <QAccessibleWidget>

class TRotaryKnob;

// A knob to a screen reader: a dial whose value is its position, which it can also set.
class AccessibleRotaryKnob : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleRotaryKnob(TRotaryKnob* knob);

  void* interface_cast(QAccessible::InterfaceType t) override;
  QString text(QAccessible::Text t) const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  TRotaryKnob* Knob() const;
};
