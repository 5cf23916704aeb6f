#pragma once

#include "model/TDateTime.h"
#include "settings/PeopleList.h"
#include "settings/SettingsLocation.h"

// What the long view follows in the main window: its dates and the people kept.
class TLongViewHost {
 public:
  // The full value of the birth date field, time of day included.
  virtual TDateTime BirthInstant() const = 0;
  // The day the main chart is centred on, time of day included.
  virtual TDateTime ViewInstant() const = 0;
  virtual PeopleList& People() = 0;
  // The settings file of the run, where the save dialogs' folder is kept.
  virtual const SettingsPlace& SettingsFile() const = 0;

 protected:
  ~TLongViewHost() = default;
};
