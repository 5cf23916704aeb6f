#include "components/TDateTimePicker.h"

#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>
#include <optional>

#include "components/CalendarDay.h"
#include "components/Fonts.h"

namespace {

const QDate kFirstDate(1601, 1, 1);
const QDate kLastDate(9999, 12, 31);

// The whole day a value shows as, pulled into the field's range so a far date shows the nearest
// end; nothing for NaN, which has no nearest end.
std::optional<TDateTime> DayInRange(TDateTime value) {
  if (std::isnan(value)) return std::nullopt;
  return std::clamp(WholeDay(value), DayNumber(kFirstDate), DayNumber(kLastDate));
}

// The forms give the date fields 72 pixels, room enough for a short date beside a slim
// drop-down button as the desktop of old drew it, but not beside the wide one of today's styles.
class SlimDropDownStyle : public QProxyStyle {
 public:
  static constexpr int kButtonWidth = 10;
  static constexpr int kFrame = 2;

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    if (control != CC_ComboBox) return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect inside = option->rect.adjusted(kFrame, kFrame, -kFrame, -kFrame);
    switch (part) {
      case SC_ComboBoxArrow:
        return QRect(inside.right() + 1 - kButtonWidth, inside.top(), kButtonWidth,
                     inside.height());
      case SC_ComboBoxEditField:
        return inside.adjusted(-1, 0, -kButtonWidth, 0);  // up to the frame's one-pixel line
      default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
  }
};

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
  auto* style = new SlimDropDownStyle;
  style->setParent(this);
  setStyle(style);
  lineEdit()->setTextMargins(0, 0, 0, 0);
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
