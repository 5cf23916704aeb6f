#pragma once

#include <cstdint>

#include "model/Cycle.h"

// A cycle's critical day: its level, in tenths of a percent rounded to nearest, stands at zero
// that day or has the other sign the next day, so that its curve crosses zero before the next
// day. The chart's table, the long view and the reminders all take critical days from here.
int64_t LevelTenths(TCycle cycle, int64_t dayOffset);
bool IsCriticalDay(TCycle cycle, int64_t dayOffset);

// The four cycles critical on a day, one bit each in legend order (bit 0 Physical).
uint8_t CriticalCycles(int64_t dayOffset);
int CriticalCount(uint8_t cycles);
