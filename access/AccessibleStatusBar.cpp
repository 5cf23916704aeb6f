/*
 * Shows each panel of the bar as a label that is made when first asked for and then reused. A
 * label remembers its panel's number, not its text, so it reads out what the panel holds at the
 * time.
 */
#include "access/AccessibleStatusBar.h"

#include "components/TStatusBar.h"

AccessibleStatusBar::AccessibleStatusBar(TStatusBar* bar)
    : QAccessibleWidget(bar, QAccessible::StatusBar) {}

TStatusBar* AccessibleStatusBar::Bar() const {
  return static_cast<TStatusBar*>(widget());
}

int AccessibleStatusBar::childCount() const {
  return Bar()->PanelCount();
}

QAccessibleInterface* AccessibleStatusBar::child(int index) const {
  // Checked against the present count, since At() would go on making parts; it turns away negative
  // numbers itself.
  if (index >= childCount()) return nullptr;
  TStatusBar* bar = Bar();
  return panels_.At(index, [bar](int i) {
    // The readout's line break shows as a blank in the bar.
    return new AccessiblePart(bar, {QAccessible::StaticText,
                                    [bar, i] { return bar->PanelText(i).simplified(); },
                                    [bar, i] { return bar->PanelRect(i); },
                                    {},
                                    {}});
  });
}

int AccessibleStatusBar::indexOfChild(const QAccessibleInterface* child) const {
  return panels_.IndexOf(child);
}
