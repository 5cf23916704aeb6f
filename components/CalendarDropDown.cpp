#include "components/CalendarDropDown.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

CalendarDropDown::CalendarDropDown(QWidget* field, QDate first, QDate last)
    : QFrame(field, Qt::Popup), field_(field), calendar_(new QCalendarWidget(this)) {
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(calendar_);
  calendar_->setDateRange(first, last);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // Digits typed into the calendar would open an editor of its own inside the drop-down.
  calendar_->setDateEditEnabled(false);
  connect(calendar_, &QCalendarWidget::clicked, this, &CalendarDropDown::Pick);
  connect(calendar_, &QCalendarWidget::activated, this, &CalendarDropDown::Pick);
  // The table tells of its moves by a cell number that does not always match the cell's day: the
  // day itself is told after each one.
  connect(calendar_, &QCalendarWidget::selectionChanged, this, &CalendarDropDown::TellSelectedDay,
          Qt::QueuedConnection);
  if (auto* view = calendar_->findChild<QAbstractItemView*>()) view->installEventFilter(this);
  calendar_->installEventFilter(this);
  // The month buttons show only arrows: a screen reader needs their names.
  const std::pair<const char*, const char*> monthButtons[] = {
      {"qt_calendar_prevmonth", "Previous month"}, {"qt_calendar_nextmonth", "Next month"}};
  for (const auto& [objectName, name] : monthButtons) {
    if (auto* button = calendar_->findChild<QWidget*>(objectName))
      button->setAccessibleName(QString::fromLatin1(name));
  }
}

void CalendarDropDown::ShowFor(QDate date) {
  // Named after the field it drops from, as a screen reader names that field.
  if (QAccessibleInterface* field = QAccessible::queryAccessibleInterface(field_))
    setAccessibleName(field->text(QAccessible::Name));
  calendar_->setSelectedDate(date);
  adjustSize();
  QPoint place = field_->mapToGlobal(QPoint(0, field_->height()));
  if (const QScreen* screen = field_->screen()) {
    const QRect room = screen->availableGeometry();
    if (place.y() + height() > room.bottom() + 1)
      place.setY(field_->mapToGlobal(QPoint(0, 0)).y() - height());
    place.setX(
        std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
  }
  move(place);
  show();
  calendar_->setFocus(Qt::PopupFocusReason);
  // The day table is told as the focus, and only then its selected day, so that a screen reader
  // goes on from the table to the day.
  QMetaObject::invokeMethod(this, &CalendarDropDown::TellSelectedDay, Qt::QueuedConnection);
}

void CalendarDropDown::TellSelectedDay() {
  auto* view = calendar_->findChild<QAbstractItemView*>();
  if (!isVisible() || !view || !view->hasFocus() || !QAccessible::isActive()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
  QAccessibleInterface* day = table ? table->focusChild() : nullptr;
  if (!day) return;
  QAccessibleEvent focus(day, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

bool CalendarDropDown::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool alt = key->modifiers() & Qt::AltModifier;
    if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_F4 ||
        (alt && key->key() == Qt::Key_Up)) {
      close();
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

// A click outside closes the drop-down. One on the field is not passed on to the field, so that
// its button does not open the drop-down again.
void CalendarDropDown::mousePressEvent(QMouseEvent* event) {
  if (field_->rect().contains(field_->mapFromGlobal(event->globalPosition().toPoint())))
    setAttribute(Qt::WA_NoMouseReplay);
  QFrame::mousePressEvent(event);
}

void CalendarDropDown::hideEvent(QHideEvent* event) {
  QFrame::hideEvent(event);
  emit Closed();
}

// The field takes the day before it has the keyboard back, so that a screen reader, told of the
// field's focus, reads the new day once.
void CalendarDropDown::Pick(QDate date) {
  emit Picked(date);
  close();
}
