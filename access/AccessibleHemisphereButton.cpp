/*
 * Tells a screen reader a button's name, shortcut and press, leaving the rest to
 * QAccessibleWidget. The name is the accessible name if one is set, then the caption, then the
 * tool tip; the description is dropped where it would repeat it.
 */
#include "access/AccessibleHemisphereButton.h"

#include "components/THemisphereButton.h"

AccessibleHemisphereButton::AccessibleHemisphereButton(THemisphereButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

THemisphereButton* AccessibleHemisphereButton::Button() const {
  return static_cast<THemisphereButton*>(widget());
}

QString AccessibleHemisphereButton::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
    return Button()->Caption().isEmpty() ? widget()->toolTip() : Button()->Caption();
  }
  if (t == QAccessible::Accelerator) return Button()->Accelerator().toString();
  // A glyph button is named by its hint, or by words of the hint's kind that stand for it: the
  // hint would otherwise be read again as its description.
  if (t == QAccessible::Description) {
    // Without a description of its own, a widget gives its tool tip here. With no caption and the
    // tip "Today", name and description would both be "Today", so the description becomes empty.
    const QString description = QAccessibleWidget::text(t);
    const bool isHint = Button()->Caption().isEmpty() && description == widget()->toolTip();
    return isHint || description == text(QAccessible::Name) ? QString() : description;
  }
  return QAccessibleWidget::text(t);
}

QStringList AccessibleHemisphereButton::actionNames() const {
  return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void AccessibleHemisphereButton::doAction(const QString& actionName) {
  if (actionName == pressAction()) {
    Button()->Click();
    return;
  }
  // Actions other than the press, such as taking the focus, stay with the base class.
  QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleHemisphereButton::keyBindingsForAction(const QString& actionName) const {
  if (actionName == pressAction() && !Button()->Accelerator().isEmpty())
    return {Button()->Accelerator().toString()};
  return QAccessibleWidget::keyBindingsForAction(actionName);
}
