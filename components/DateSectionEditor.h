#pragma once

#include <QDate>
#include <QString>
#include <utility>

#include "components/DateFieldFormat.h"

// The typing rules of a date field whose day, month and year are sections, apart from any widget.
// It holds the date the field shows, always a valid date within the field's range, the selected
// section and the digits typed into it so far. A typed section is taken when it is complete (two
// digits of a day or month, or one that no second digit could follow; four of a year), when a
// separator is typed, or when the user moves on; a value that makes no date in range is refused
// and the section shows its last valid value again. Each operation tells whether the date changed.
class DateSectionEditor {
 public:
  static QDate FirstDate() { return QDate(1601, 1, 1); }
  static QDate LastDate() { return QDate(9999, 12, 31); }

  explicit DateSectionEditor(DateFieldFormat format = {});

  const DateFieldFormat& Format() const { return format_; }
  QDate Date() const { return date_; }
  // Drops any half-typed section. A date outside the range or not valid is ignored.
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
  enum class Result { Same, Changed, Refused };

  DatePart Part() const { return format_.Order[section_]; }
  bool Complete() const;
  Result Commit();
  Result Accept(QDate candidate);
  QString SectionText(int section) const;

  DateFieldFormat format_;
  QDate date_ = FirstDate();
  int section_ = 0;
  QString typed_;
  bool justAdvanced_ = false;
};
