/*
 * Adds one painted close button behind the bar's real child widgets when the caption belongs to a
 * tool window. The count, the lookup by index and the lookup by child must agree on that last
 * place. The button itself is a part made on first request and kept in closeButton_.
 */
#include "access/AccessibleMarsCaption.h"

#include "components/TMarsCaption.h"

AccessibleMarsCaption::AccessibleMarsCaption(TMarsCaption* caption)
    : QAccessibleWidget(caption, QAccessible::TitleBar) {}

TMarsCaption* AccessibleMarsCaption::Caption() const {
  return static_cast<TMarsCaption*>(widget());
}

QString AccessibleMarsCaption::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return widget()->window()->windowTitle();
  return QAccessibleWidget::text(t);
}

int AccessibleMarsCaption::childCount() const {
  return QAccessibleWidget::childCount() + (Caption()->ToolWindow() ? 1 : 0);
}

QAccessibleInterface* AccessibleMarsCaption::child(int index) const {
  const int buttons = QAccessibleWidget::childCount();
  if (index < buttons) return QAccessibleWidget::child(index);
  // With two child widgets, 0 and 1 are theirs, 2 is the close button and 3 gives null.
  if (index > buttons || !Caption()->ToolWindow()) return nullptr;
  TMarsCaption* caption = Caption();
  // The list holds this one part, so its slot is 0 whatever its index among the children.
  return closeButton_.At(0, [caption](int) {
    return new AccessiblePart(caption, {QAccessible::Button,
                                        [caption] { return caption->CloseName; },
                                        [caption] { return caption->CloseButtonRect(); },
                                        [caption] { caption->window()->close(); },
                                        {}});
  });
}

int AccessibleMarsCaption::indexOfChild(const QAccessibleInterface* child) const {
  // Translates slot 0 back to the place after the child widgets. Before the part is made IndexOf()
  // gives -1, and the base class answers.
  if (closeButton_.IndexOf(child) == 0) return QAccessibleWidget::childCount();
  return QAccessibleWidget::indexOfChild(child);
}
