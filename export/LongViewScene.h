#pragma once

// What the long view shows: a span of days around the main chart's viewed day, the curves
// chosen, perhaps a second person, and how it is coloured. Shared by the window, its files and
// the command line.

#include <QString>
#include <cstdint>
#include <optional>

#include "model/TDateTime.h"
#include "model/ViewCycles.h"

inline constexpr int kFewestLongViewDays = 7;
inline constexpr int kMostLongViewDays = 366;
inline constexpr int kDefaultLongViewDays = 35;

// The curves as bits: bit i for kViewCycles[i], then one for the average of the four.
using CurveSet = uint8_t;
inline constexpr int kCurveCount = int(kViewCycles.size()) + 1;
inline constexpr int kAverageCurve = int(kViewCycles.size());
constexpr CurveSet CurveBit(int curve) {
  return CurveSet(1u << unsigned(curve));
}
inline constexpr CurveSet kPrimaryCurves = 0b1000'1111;
inline constexpr CurveSet kAllCurves = 0xFF;

enum class LongViewPaletteKind : uint8_t { Standard, ColourBlindSafe };

// Someone from People drawn over the first person.
struct SecondPerson {
  QString Name;
  TDateTime BirthDate = 0;
};

struct LongViewScene {
  TDateTime ViewDate = 0;   // the main chart's, time of day included
  TDateTime BirthDate = 0;  // the birth date field's, time of day included
  QString Name;             // whose birth date it is, where known
  int Days = kDefaultLongViewDays;
  int Shift = 0;  // days the span's middle lies after the viewed day
  CurveSet Curves = kPrimaryCurves;
  std::optional<SecondPerson> Second;
  LongViewPaletteKind Palette = LongViewPaletteKind::Standard;
  bool Dark = false;
  bool ShadeCritical = false;
  TDateTime Today = 0;         // a whole day; marked when in the span
  std::optional<int> Pointer;  // the pointed day, in days after the viewed day
};

// Days before the viewed day at the span's left end; the rest lie after it.
constexpr int DaysBefore(int days) {
  return (days - 1) / 2;
}
constexpr int ClampedDays(int days) {
  return days < kFewestLongViewDays ? kFewestLongViewDays
                                    : (days > kMostLongViewDays ? kMostLongViewDays : days);
}
