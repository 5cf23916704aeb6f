#pragma once

#include <functional>

#include "model/TDateTime.h"

// The current local date and time.
TDateTime Now();

// Lets tests stand a fixed clock in; an empty function restores the system clock.
void SetClock(std::function<TDateTime()> clock);

// A local date and time as a TDateTime (defined for the years 1 to 9999).
class QDateTime;
TDateTime ToTDateTime(const QDateTime& dateTime);
