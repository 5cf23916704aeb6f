#include "components/DateSectionEditor.h"

#include <algorithm>

namespace {

constexpr int kSections = 3;
constexpr int kCenturyPivot = 30;  // two-digit years from 30 are 19xx, below are 20xx

int Wrap(int value, int delta, int count) {
  return ((value - 1 + delta) % count + count) % count + 1;
}

int DaysIn(int year, int month) {
  return QDate(year, month, 1).daysInMonth();
}

}  // namespace

DateSectionEditor::DateSectionEditor(DateFieldFormat format) : format_(std::move(format)) {}

void DateSectionEditor::SetDate(QDate date) {
  typed_.clear();
  justAdvanced_ = false;
  if (date.isValid() && date >= FirstDate() && date <= LastDate()) date_ = date;
}

bool DateSectionEditor::SelectSection(int section) {
  const bool changed = Finish();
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
  bool changed = Finish();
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
      if (newYear < FirstDate().year() || newYear > LastDate().year()) return changed;
      candidate = QDate(newYear, month, std::min(day, DaysIn(newYear, month)));
      break;
    }
  }
  changed = Accept(candidate) == Result::Changed || changed;
  return changed;
}

bool DateSectionEditor::Finish() {
  justAdvanced_ = false;
  return Commit() == Result::Changed;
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
  if (Part() == DatePart::Year && typed_.size() <= 2) value += value < kCenturyPivot ? 2000 : 1900;
  typed_.clear();
  switch (Part()) {
    case DatePart::Day:
      return Accept(QDate(date_.year(), date_.month(), value));
    case DatePart::Month:
      return Accept(QDate(date_.year(), value, date_.day()));
    case DatePart::Year:
      return Accept(QDate(value, date_.month(), date_.day()));
  }
  return Result::Refused;
}

DateSectionEditor::Result DateSectionEditor::Accept(QDate candidate) {
  if (!candidate.isValid() || candidate < FirstDate() || candidate > LastDate())
    return Result::Refused;
  if (candidate == date_) return Result::Same;
  date_ = candidate;
  return Result::Changed;
}

QString DateSectionEditor::SectionText(int section) const {
  if (section == section_ && !typed_.isEmpty()) return typed_;
  switch (format_.Order[section]) {
    case DatePart::Day:
      return QString::number(date_.day()).rightJustified(format_.TwoDigitDay ? 2 : 1, u'0');
    case DatePart::Month:
      return QString::number(date_.month()).rightJustified(format_.TwoDigitMonth ? 2 : 1, u'0');
    case DatePart::Year:
      return QString::number(date_.year()).rightJustified(4, u'0');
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
  int start = static_cast<int>(format_.Literals[0].size());
  for (int i = 0; i < section; ++i)
    start += static_cast<int>(SectionText(i).size() + format_.Literals[i + 1].size());
  return {start, static_cast<int>(SectionText(section).size())};
}
