#pragma once

#include <cstdint>

#include "model/TDateTime.h"
#include "settings/PeopleList.h"

// What the People window may do to the main window: keep the list of people, which the main
// window reads from and writes to the settings file, read the birth date field and set it.
class TPeopleHost {
 public:
  virtual PeopleList& People() = 0;
  // The full value of the birth date field, time of day included.
  virtual TDateTime BirthInstant() const = 0;
  // Makes the day the birth date and redraws, as typing it in the birth date field does.
  virtual void UseBirthDay(int32_t day) = 0;

 protected:
  ~TPeopleHost() = default;
};
