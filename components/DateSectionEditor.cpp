/*
 * Turns keystrokes into a date through three layers of state: the digits typed into the selected
 * section, the values shown, and the date itself. Digits gather until the section is complete or
 * the user moves on; Commit then makes them a shown value, Settle tries the shown values as a
 * date, and Accept stores it. A new date is stored only after InRange has passed it, and ShowDate
 * then brings the shown values back in line with it.
 */
#include "components/DateSectionEditor.h"

#include <algorithm>

namespace {

constexpr int kSections = 3;
constexpr int kCenturyPivot = 30;  // two-digit years from 30 are 19xx, below are 20xx

int Wrap(int value, int delta, int count) {
  // Values count from 1, and adding count keeps a negative remainder in range: day 1 stepped by -1
  // in a month of 30 days gives (-1 + 30) % 30 + 1 = 30.
  return ((value - 1 + delta) % count + count) % count + 1;
}

int DaysIn(int year, int month) {
  return QDate(year, month, 1).daysInMonth();
}

bool InRange(QDate date) {
  return date.isValid() && date >= DateSectionEditor::FirstDate() &&
         date <= DateSectionEditor::LastDate();
}

// Whether some date has this value in this section.
bool Possible(DatePart part, int value) {
  switch (part) {
    case DatePart::Day:
      return value >= 1 && value <= 31;
    case DatePart::Month:
      return value >= 1 && value <= 12;
    case DatePart::Year:
      return value >= DateSectionEditor::FirstDate().year() &&
             value <= DateSectionEditor::LastDate().year();
  }
  return false;
}

}  // namespace

DateSectionEditor::DateSectionEditor(DateFieldFormat format) : format_(std::move(format)) {
  ShowDate();
}

void DateSectionEditor::SetDate(QDate date) {
  typed_.clear();
  justAdvanced_ = false;
  if (InRange(date)) date_ = date;
  ShowDate();
}

void DateSectionEditor::ShowDate() {
  Shown(DatePart::Day) = date_.day();
  Shown(DatePart::Month) = date_.month();
  Shown(DatePart::Year) = date_.year();
}

bool DateSectionEditor::SelectSection(int section) {
  justAdvanced_ = false;
  // Commit reads the selected section to know what the digits mean, so it runs before section_
  // changes.
  const bool changed = Commit() == Result::Changed;
  section_ = std::clamp(section, 0, kSections - 1);
  return changed;
}

bool DateSectionEditor::MoveSection(int delta) {
  return SelectSection(section_ + delta);
}

bool DateSectionEditor::TypeDigit(int digit) {
  justAdvanced_ = false;
  typed_ += QChar(u'0' + digit);
  if (!Complete()) return false;
  const Result result = Commit();
  // A held value moves on like an accepted one; a refused one leaves the section selected, ready
  // for new digits.
  if (result != Result::Refused && section_ < kSections - 1) {
    ++section_;
    justAdvanced_ = true;
  }
  return result == Result::Changed;
}

bool DateSectionEditor::TypeSeparator() {
  if (justAdvanced_) {
    justAdvanced_ = false;
    return false;
  }
  const Result result = Commit();
  if (result != Result::Refused && section_ < kSections - 1) ++section_;
  return result == Result::Changed;
}

bool DateSectionEditor::Step(int delta) {
  // Digits still being typed are the base of the step: 1 typed as the day, then a step of 1, gives
  // day 2. The result is kept because this alone may change the date, even when the step itself is
  // refused.
  const bool finished = Finish();
  const int year = date_.year(), month = date_.month(), day = date_.day();
  QDate candidate;
  switch (Part()) {
    case DatePart::Day:
      candidate = QDate(year, month, Wrap(day, delta, date_.daysInMonth()));
      break;
    case DatePart::Month: {
      const int newMonth = Wrap(month, delta, 12);
      candidate = QDate(year, newMonth, std::min(day, DaysIn(year, newMonth)));
      break;
    }
    case DatePart::Year: {
      const int newYear = year + delta;
      // The range covers whole years, so a year that passes here gives a date in range whatever
      // the month and day.
      if (!Possible(DatePart::Year, newYear)) return finished;
      candidate = QDate(newYear, month, std::min(day, DaysIn(newYear, month)));
      break;
    }
  }
  return Accept(candidate) == Result::Changed || finished;
}

bool DateSectionEditor::Finish() {
  justAdvanced_ = false;
  const bool changed = Commit() == Result::Changed;
  ShowDate();  // what the sections hold is now the date, or was refused
  return changed;
}

void DateSectionEditor::Backspace() {
  justAdvanced_ = false;
  typed_.chop(1);
}

void DateSectionEditor::Cancel() {
  justAdvanced_ = false;
  typed_.clear();
}

bool DateSectionEditor::Complete() const {
  const int value = typed_.toInt();
  switch (Part()) {
    case DatePart::Day:
      // A 4 is complete at once, while 3 waits because 30 or 31 may follow.
      return typed_.size() == 2 || value > 3;
    case DatePart::Month:
      return typed_.size() == 2 || value > 1;
    case DatePart::Year:
      return typed_.size() == 4;
  }
  return true;
}

DateSectionEditor::Result DateSectionEditor::Commit() {
  if (typed_.isEmpty()) return Result::Same;
  int value = typed_.toInt();
  // The length decides, not the value: 29 becomes 2029 and 30 becomes 1930, but 0029 stays 29 and
  // is refused below.
  if (Part() == DatePart::Year && typed_.size() <= 2) value += value < kCenturyPivot ? 2000 : 1900;
  // Cleared before the check, so that after a refusal the section shows its last value instead of
  // the digits.
  typed_.clear();
  if (!Possible(Part(), value)) return Result::Refused;
  Shown(Part()) = value;
  return Settle();
}

// The sections shown become the date when they make one; otherwise they wait for the sections
// still to come, and after the last one they are refused.
DateSectionEditor::Result DateSectionEditor::Settle() {
  const QDate shown(Shown(DatePart::Year), Shown(DatePart::Month), Shown(DatePart::Day));
  if (InRange(shown)) return Accept(shown);
  // Callers advance section_ only afterwards, so it still names the section just typed. With
  // 15/06/2020 shown, typing 31 is held; 07 then makes 31/07/2020. Typing 04 instead is held too,
  // and a completed year of 2021 brings back 15/06/2020.
  if (section_ < kSections - 1) return Result::Held;
  ShowDate();
  return Result::Refused;
}

DateSectionEditor::Result DateSectionEditor::Accept(QDate candidate) {
  if (!InRange(candidate)) return Result::Refused;
  const bool changed = candidate != date_;
  date_ = candidate;
  ShowDate();
  return changed ? Result::Changed : Result::Same;
}

QString DateSectionEditor::SectionText(int section) const {
  if (section == section_ && !typed_.isEmpty()) return typed_;
  const DatePart part = format_.Order[section];
  const int value = Shown(part);
  switch (part) {
    case DatePart::Day:
      return QString::number(value).rightJustified(format_.TwoDigitDay ? 2 : 1, u'0');
    case DatePart::Month:
      return QString::number(value).rightJustified(format_.TwoDigitMonth ? 2 : 1, u'0');
    case DatePart::Year:
      return QString::number(value).rightJustified(4, u'0');
  }
  return {};
}

QString DateSectionEditor::Text() const {
  QString text = format_.Literals[0];
  for (int i = 0; i < kSections; ++i)
    text += SectionText(i) + format_.Literals[i + 1];
  return text;
}

std::pair<int, int> DateSectionEditor::SectionSpan(int section) const {
  // Lengths are taken from the text as it shows now: the year of 15/06/2020 starts at 6, but at 5
  // while the day holds a single typed digit.
  int start = static_cast<int>(format_.Literals[0].size());
  for (int i = 0; i < section; ++i)
    start += static_cast<int>(SectionText(i).size() + format_.Literals[i + 1].size());
  return {start, static_cast<int>(SectionText(section).size())};
}
