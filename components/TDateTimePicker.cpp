#include "components/TDateTimePicker.h"

#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

#include "components/Fonts.h"

namespace {

const QDate kFirstDate(1601, 1, 1);
const QDate kLastDate(9999, 12, 31);

TDateTime DayNumber(const QDate& date) {
  return EncodeDate(date.year(), date.month(), date.day()).value_or(0);
}

QDate CalendarDay(TDateTime day) {
  const std::optional<CalendarDate> date = DecodeDate(day);
  return date ? QDate(date->Year, date->Month, date->Day) : kFirstDate;
}

// The whole day a value shows as, pulled into the field's range so a far date shows the nearest
// end; nothing for NaN, which has no nearest end.
std::optional<TDateTime> DayInRange(TDateTime value) {
  if (std::isnan(value)) return std::nullopt;
  return std::clamp(WholeDay(value), DayNumber(kFirstDate), DayNumber(kLastDate));
}

}  // namespace

TDateTimePicker::TDateTimePicker(QWidget* parent) : QDateEdit(parent) {
  settingFromCode_ = true;
  setCalendarPopup(true);
  setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
  setDateRange(kFirstDate, kLastDate);
  setDate(CalendarDay(value_));
  settingFromCode_ = false;
  // A half-typed year is not a change yet; the change comes when the user leaves the section.
  setKeyboardTracking(false);
  setFont(MsSansSerif8());
  lineEdit()->installEventFilter(this);

  // Without keyboard tracking, Return or leaving the field reports the date again even when the
  // user changed nothing; only a new day is a change.
  connect(this, &QDateEdit::dateChanged, this, [this](QDate date) {
    const TDateTime day = DayNumber(date);
    if (settingFromCode_ || day == WholeDay(value_)) return;
    value_ = ComposeDateTime(day, TimeOfDay(value_));
    emit OnChange();
  });
}

TDateTime TDateTimePicker::Date() const {
  return value_;
}

void TDateTimePicker::SetDate(TDateTime value) {
  const std::optional<TDateTime> day = DayInRange(value);
  if (!day || *day == WholeDay(value_)) return;
  value_ = ComposeDateTime(*day, TimeOfDay(value_));
  settingFromCode_ = true;
  setDate(CalendarDay(*day));
  settingFromCode_ = false;
}

void TDateTimePicker::SetValue(TDateTime value) {
  const std::optional<TDateTime> day = DayInRange(value);
  if (!day) return;
  value_ = ComposeDateTime(*day, std::isfinite(value) ? TimeOfDay(value) : 0);
  settingFromCode_ = true;
  setDate(CalendarDay(*day));
  settingFromCode_ = false;
}

bool TDateTimePicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick) emit OnDblClick();
  return QDateEdit::eventFilter(watched, event);
}

void TDateTimePicker::mouseDoubleClickEvent(QMouseEvent* event) {
  emit OnDblClick();
  QDateEdit::mouseDoubleClickEvent(event);
}
