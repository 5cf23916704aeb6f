#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <utility>

#include "components/DateFieldFormat.h"
#include "model/DateRange.h"
#include "platform/CalendarDay.h"

// The typing rules of a date field whose day, month and year are sections, apart from any widget.
//
// It holds the field's date, always a valid date within the field's range, the selected section,
// the digits typed into it so far, and the day, month and year as shown. A typed section is taken
// when it is complete (two digits of a day or month, or one that no second digit could follow;
// four of a year), when a separator is typed, or when the user moves on. A year of one or two
// digits reads as 1930 to 2029.
//
// A value no date could have (day 0 or 32, month 13, a year outside 1601 to 9999) is refused: the
// section shows its last value again. A value that makes no date only with what the other
// sections show (31 in a field showing June) is shown and held while sections remain to be
// typed after it, so that a date typed whole in the field's order always arrives; the field's
// date changes as soon as the sections shown make a date. Completing the last section, leaving
// the field or stepping a section with what shows still no date refuses it: every section shows
// the field's date again. Each operation tells whether the field's date changed.
class DateSectionEditor {
 public:
  // The ends of kDateRange.
  static QDate FirstDate() { return CalendarDay(kDateRange.First); }
  static QDate LastDate() { return CalendarDay(kDateRange.Last); }

  explicit DateSectionEditor(DateFieldFormat format = {});

  const DateFieldFormat& Format() const { return format_; }
  QDate Date() const { return date_; }
  // Drops any half-typed or held section. A date outside the range or not valid is ignored.
  void SetDate(QDate date);

  int Section() const { return section_; }  // in display order, 0 to 2
  bool Typing() const { return !typed_.isEmpty(); }

  bool SelectSection(int section);
  bool MoveSection(int delta);
  bool TypeDigit(int digit);
  // Moves to the next section; right after a section completed by its digits (which has already
  // moved on) the separator only confirms it, so a separator never skips a section.
  bool TypeSeparator();
  // Steps the selected section, wrapping the day within its month and the month within its year;
  // a day the new month lacks becomes its last day. The year stops at the range's ends.
  bool Step(int delta);
  bool Finish();  // takes the typed section, as when the field is left
  void Backspace();
  void Cancel();  // drops the typed digits

  QString Text() const;
  // Where a section lies in Text(): its first character and its length.
  std::pair<int, int> SectionSpan(int section) const;

 private:
  enum class Result { Same, Changed, Held, Refused };

  DatePart Part() const { return format_.Order[section_]; }
  bool Complete() const;
  Result Commit();
  Result Settle();
  Result Accept(QDate candidate);
  void ShowDate();
  int& Shown(DatePart part) { return shown_[static_cast<int>(part)]; }
  int Shown(DatePart part) const { return shown_[static_cast<int>(part)]; }
  QString SectionText(int section) const;

  DateFieldFormat format_;
  QDate date_ = FirstDate();
  std::array<int, 3> shown_{};  // day, month and year as shown, held ones included
  int section_ = 0;
  QString typed_;
  bool justAdvanced_ = false;
};
