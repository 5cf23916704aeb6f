#include "access/AccessibleFactory.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTableView>

#include "access/AccessibleButtonBox.h"
#include "access/AccessibleCalendarView.h"
#include "access/AccessibleChart.h"
#include "access/AccessibleDateField.h"
#include "access/AccessibleHemisphereButton.h"
#include "access/AccessibleMarsCaption.h"
#include "access/AccessibleRotaryKnob.h"
#include "access/AccessibleStatusBar.h"
#include "access/AccessibleWindow.h"
#include "components/TDateTimePicker.h"
#include "components/TForm.h"
#include "components/TGIFImage.h"
#include "components/THemisphereButton.h"
#include "components/TImage.h"
#include "components/TMarsCaption.h"
#include "components/TRotaryKnob.h"
#include "components/TStatusBar.h"

namespace {

QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
  if (auto* button = qobject_cast<THemisphereButton*>(object))
    return new AccessibleHemisphereButton(button);
  if (auto* knob = qobject_cast<TRotaryKnob*>(object)) return new AccessibleRotaryKnob(knob);
  if (auto* field = qobject_cast<TDateTimePicker*>(object)) return new AccessibleDateField(field);
  if (auto* image = qobject_cast<TImage*>(object)) return new AccessibleChart(image);
  if (auto* bar = qobject_cast<TStatusBar*>(object)) return new AccessibleStatusBar(bar);
  if (auto* caption = qobject_cast<TMarsCaption*>(object))
    return new AccessibleMarsCaption(caption);
  // A window drawing its own frame is still a window, not a nameless pane.
  if (auto* box = qobject_cast<QDialogButtonBox*>(object)) return new AccessibleButtonBox(box);
  // The day table of a drop-down calendar.
  if (auto* view = qobject_cast<QTableView*>(object)) {
    if (auto* calendar = qobject_cast<QCalendarWidget*>(view->parentWidget()))
      return new AccessibleCalendarView(view, calendar);
  }
  if (auto* form = qobject_cast<TForm*>(object); form && form->isWindow())
    return new AccessibleWindow(form, QAccessible::Window);
  // A dialog of the program's own; Qt's message boxes keep their own adapter.
  if (auto* dialog = qobject_cast<QDialog*>(object); dialog && !qobject_cast<QMessageBox*>(object))
    return new AccessibleWindow(dialog, QAccessible::Dialog);
  // An animation to Qt; a picture with a name to the user.
  if (auto* logo = qobject_cast<TGIFImage*>(object))
    return new QAccessibleWidget(logo, QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
  QAccessible::installFactory(InterfaceFor);
}
