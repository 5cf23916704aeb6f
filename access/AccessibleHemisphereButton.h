#pragma once

#include <QAccessibleWidget>

class THemisphereButton;

// A hemisphere button to a screen reader: a push button named by its caption (or, with only a
// glyph, by its hint) that can be pressed.
class AccessibleHemisphereButton : public QAccessibleWidget {
 public:
  explicit AccessibleHemisphereButton(THemisphereButton* button);

  QString text(QAccessible::Text t) const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  THemisphereButton* Button() const;
};
