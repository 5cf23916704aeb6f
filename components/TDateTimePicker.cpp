#include "components/TDateTimePicker.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "components/CalendarDropDown.h"
#include "components/PastedDate.h"
#include "platform/CalendarDay.h"
#include "platform/Fonts.h"

namespace {

constexpr int kFrame = 2;
constexpr int kButtonWidth = 10;  // a slim drop-down button, so that the date keeps its room
constexpr int kTextPadding = 1;

// The whole day a value shows as, pulled into the field's range so a far date shows the nearest
// end; nothing for NaN, which has no nearest end.
std::optional<TDateTime> DayInRange(TDateTime value) {
  if (std::isnan(value)) return std::nullopt;
  return std::clamp(WholeDay(value), TDateTime(kDateRange.First), TDateTime(kDateRange.Last));
}

// The text forced left to right: sections and separators stay in the order the field measures
// them, also in a right-to-left locale, whose separators may carry right-to-left marks.
QString LeftToRight(const QString& text) {
  return QChar(0x202D) + text + QChar(0x202C);  // left-to-right override ... pop
}

}  // namespace

TDateTimePicker::TDateTimePicker(QWidget* parent)
    : QWidget(parent), editor_(DateFieldFormat::ForLocale(QLocale())) {
  editor_.SetDate(CalendarDay(value_));
  TakeChangesAsTold();
  setFont(MsSansSerif8());
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

TDateTime TDateTimePicker::Date() const {
  return value_;
}

void TDateTimePicker::SetDate(TDateTime value) {
  const std::optional<TDateTime> day = DayInRange(value);
  if (!day || *day == WholeDay(value_)) return;
  value_ = ComposeDateTime(*day, TimeOfDay(value_));
  editor_.SetDate(CalendarDay(*day));
  ShowChanges();
}

void TDateTimePicker::ChangeDate(TDateTime value) {
  if (const std::optional<TDateTime> day = DayInRange(value)) Picked(CalendarDay(*day));
}

void TDateTimePicker::SetValue(TDateTime value) {
  const std::optional<TDateTime> day = DayInRange(value);
  if (!day) return;
  value_ = ComposeDateTime(*day, std::isfinite(value) ? TimeOfDay(value) : 0);
  editor_.SetDate(CalendarDay(*day));
  ShowChanges();
}

bool TDateTimePicker::CalendarShown() const {
  return calendar_ && calendar_->isVisible();
}

QSize TDateTimePicker::sizeHint() const {
  return {72, 21};
}

// The field's value follows the editor's date; the time of day stays the field's own.
void TDateTimePicker::Edited(bool changed) {
  ShowChanges();
  if (!changed) return;
  value_ = ComposeDateTime(DayNumber(editor_.Date()), TimeOfDay(value_));
  emit OnChange();
}

// Repaints, and tells a screen reader what changed since it was last told: the text, the caret,
// which stands at the start of the selected section, and a new day as the field's new value.
void TDateTimePicker::ShowChanges() {
  update();
  const QString text = editor_.Text();
  if (text != toldText_) {
    QAccessibleTextUpdateEvent textChange(this, 0, toldText_, text);
    QAccessible::updateAccessibility(&textChange);
    toldText_ = text;
  }
  const int caret = CaretPosition();
  if (caret != toldCaret_) {
    QAccessibleTextCursorEvent caretMove(this, caret);
    QAccessible::updateAccessibility(&caretMove);
    toldCaret_ = caret;
  }
  const QDate date = editor_.Date();
  if (date != toldDate_) {
    QAccessibleValueChangeEvent valueChange(this, DayNumber(date));
    QAccessible::updateAccessibility(&valueChange);
    toldDate_ = date;
  }
}

// What ShowChanges would tell goes unsaid: the field's own focus, told next, reads it all.
void TDateTimePicker::TakeChangesAsTold() {
  update();
  toldText_ = editor_.Text();
  toldCaret_ = CaretPosition();
  toldDate_ = editor_.Date();
}

std::pair<int, int> TDateTimePicker::SelectedSpan() const {
  return editor_.SectionSpan(editor_.Section());
}

int TDateTimePicker::CaretPosition() const {
  return SelectedSpan().first;
}

QRect TDateTimePicker::ButtonRect() const {
  const QRect inside = rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
  return {inside.right() + 1 - kButtonWidth, inside.top(), kButtonWidth, inside.height()};
}

QRect TDateTimePicker::TextRect() const {
  const QRect inside = rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
  return inside.adjusted(0, 0, -kButtonWidth, 0);
}

// The section nearest to x, in widget pixels.
int TDateTimePicker::SectionAt(int x) const {
  const QFontMetrics metrics(font());
  const QString text = editor_.Text();
  const int left = TextRect().left() + kTextPadding;
  int best = 0, bestDistance = std::numeric_limits<int>::max();
  for (int section = 0; section < 3; ++section) {
    const auto [start, length] = editor_.SectionSpan(section);
    const int from = left + metrics.horizontalAdvance(text.left(start));
    const int to = left + metrics.horizontalAdvance(text.left(start + length));
    const int distance = x < from ? from - x : (x > to ? x - to : 0);
    if (distance < bestDistance) {
      best = section;
      bestDistance = distance;
    }
  }
  return best;
}

void TDateTimePicker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionComboBox frame;
  frame.initFrom(this);
  frame.editable = true;
  frame.frame = true;
  frame.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxArrow;
  if (CalendarShown()) {
    frame.activeSubControls = QStyle::SC_ComboBoxArrow;
    frame.state |= QStyle::State_Sunken;
  }
  style()->drawComplexControl(QStyle::CC_ComboBox, &frame, &painter, this);

  // The style's own button is too wide for the forms' fields: the text and a slim button
  // take its place.
  const QRect textRect = TextRect();
  const QRect button = ButtonRect();
  painter.fillRect(textRect, palette().color(isEnabled() ? QPalette::Base : QPalette::Window));
  QStyleOptionButton buttonOption;
  buttonOption.initFrom(this);
  buttonOption.rect = button;
  buttonOption.state |= CalendarShown() ? QStyle::State_Sunken : QStyle::State_Raised;
  style()->drawControl(QStyle::CE_PushButtonBevel, &buttonOption, &painter, this);
  QStyleOption arrow;
  arrow.initFrom(this);
  arrow.rect = button.adjusted(2, 0, -2, 0);
  style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);

  painter.setClipRect(textRect);
  const QString text = editor_.Text();
  const QFontMetrics metrics(font());
  const int left = textRect.left() + kTextPadding;
  const int baseline =
      textRect.top() + (textRect.height() - metrics.height()) / 2 + metrics.ascent();
  const auto [start, length] = editor_.SectionSpan(editor_.Section());
  const int from = metrics.horizontalAdvance(text.left(start));
  const int selectedWidth = metrics.horizontalAdvance(text.mid(start, length));
  painter.setPen(palette().color(isEnabled() ? QPalette::Text : QPalette::WindowText));
  painter.drawText(left, baseline, LeftToRight(text));
  if (hasFocus()) {
    const QRect selection(left + from, textRect.top() + 1, selectedWidth, textRect.height() - 2);
    painter.fillRect(selection, palette().color(QPalette::Highlight));
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(left + from, baseline, LeftToRight(text.mid(start, length)));
  }
}

void TDateTimePicker::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(editor_.Text());
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    Paste();
    return;
  }
  const bool alt = event->modifiers() & Qt::AltModifier;
  switch (event->key()) {
    case Qt::Key_F4:
      ToggleCalendar();
      return;
    case Qt::Key_Down:
      if (alt) {
        ToggleCalendar();
      } else {
        Edited(editor_.Step(-1));
      }
      return;
    case Qt::Key_Up:
      Edited(editor_.Step(1));
      return;
    case Qt::Key_Left:
      Edited(editor_.MoveSection(-1));
      return;
    case Qt::Key_Right:
      Edited(editor_.MoveSection(1));
      return;
    case Qt::Key_Home:
      Edited(editor_.SelectSection(0));
      return;
    case Qt::Key_End:
      Edited(editor_.SelectSection(2));
      return;
    case Qt::Key_Backspace:
      editor_.Backspace();
      ShowChanges();
      return;
    case Qt::Key_Escape:
      if (!editor_.Typing()) break;
      editor_.Cancel();
      ShowChanges();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Taken here and passed on, so that a dialog's default button still sees it.
      Edited(editor_.Finish());
      event->ignore();
      return;
    default:
      break;
  }
  const QString text = event->text();
  const bool command =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (text.size() == 1 && !command) {
    const QChar c = text[0];
    if (c >= u'0' && c <= u'9') {
      Edited(editor_.TypeDigit(c.unicode() - u'0'));
      return;
    }
    if (c.isPunct() || c.isSymbol() || c == u' ') {
      Edited(editor_.TypeSeparator());
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

void TDateTimePicker::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  if (ButtonRect().contains(event->position().toPoint())) {
    ToggleCalendar();
  } else {
    Edited(editor_.SelectSection(SectionAt(event->position().toPoint().x())));
  }
}

void TDateTimePicker::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit OnDblClick();
}

// The wheel steps the selected section of the field being typed in, not of one merely passed over.
void TDateTimePicker::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) return event->ignore();
  const int notches = wheel_.Add(event->angleDelta().y());
  if (notches != 0) Edited(editor_.Step(notches));
}

void TDateTimePicker::focusInEvent(QFocusEvent* event) {
  // Tabbing in starts at the first section, ready for a date typed in the field's order.
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
    editor_.SelectSection(0);
  QWidget::focusInEvent(event);
  TakeChangesAsTold();
}

void TDateTimePicker::focusOutEvent(QFocusEvent* event) {
  Edited(editor_.Finish());
  QWidget::focusOutEvent(event);
}

void TDateTimePicker::ToggleCalendar() {
  if (CalendarShown()) {
    calendar_->close();
    return;
  }
  Edited(editor_.Finish());
  if (!calendar_) {
    calendar_ =
        new CalendarDropDown(this, DateSectionEditor::FirstDate(), DateSectionEditor::LastDate());
    connect(calendar_, &CalendarDropDown::Picked, this, &TDateTimePicker::Picked);
    connect(calendar_, &CalendarDropDown::Closed, this, qOverload<>(&QWidget::update));
  }
  calendar_->ShowFor(editor_.Date());
  update();
}

// A pasted date is taken whole, as a picked one is; any other text changes nothing.
void TDateTimePicker::Paste() {
  const std::optional<QDate> date =
      PastedDate(QGuiApplication::clipboard()->text(), editor_.Format(),
                 DateSectionEditor::FirstDate(), DateSectionEditor::LastDate());
  if (date) Picked(*date);
}

void TDateTimePicker::Picked(QDate date) {
  const QDate before = editor_.Date();
  editor_.SetDate(date);
  Edited(editor_.Date() != before);
}
