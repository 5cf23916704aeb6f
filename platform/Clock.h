#pragma once

#include <functional>

#include "model/TDateTime.h"

// The current local date and time.
TDateTime Now();

// Lets tests stand a fixed clock in and returns the one it replaces; an empty function restores
// the system clock.
using TimeSource = std::function<TDateTime()>;
TimeSource SetClock(TimeSource clock);

// A local date and time as a TDateTime (defined for the years 1 to 9999).
class QDateTime;
TDateTime ToTDateTime(const QDateTime& dateTime);
