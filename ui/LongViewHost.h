#pragma once

#include "model/TDateTime.h"
#include "settings/PeopleList.h"

// What the long view follows in the main window: its dates and the people kept.
class TLongViewHost {
 public:
  // The full value of the birth date field, time of day included.
  virtual TDateTime BirthInstant() const = 0;
  // The day the main chart is centred on, time of day included.
  virtual TDateTime ViewInstant() const = 0;
  virtual PeopleList& People() = 0;

 protected:
  ~TLongViewHost() = default;
};
