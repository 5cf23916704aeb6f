#pragma once

#include <QString>

#include "model/TDateTime.h"

// What the seek dialog may do to the main window: read the two date fields, move the look-for
// field to a day and centre the chart on it. Nothing else of the main window is open to it.
class TSeekTarget {
 public:
  // The full values of the birth and look-for date fields, time of day included.
  virtual TDateTime BirthInstant() const = 0;
  virtual TDateTime LookForInstant() const = 0;
  // Moves the look-for field to the day of the value; the field keeps its own time of day.
  virtual void SetLookForDate(TDateTime value) = 0;
  // Centres the chart on the look-for field's full value and draws it.
  virtual void ShowLookForDay() = 0;
  // What a screen reader says of a day found, in the interface's language.
  virtual QString FoundText(TDateTime day) const = 0;

 protected:
  ~TSeekTarget() = default;
};
