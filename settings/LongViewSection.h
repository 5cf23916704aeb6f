#pragma once

#include <QByteArrayView>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

#include "settings/IniEncoding.h"

// The long view's [LongView] section, written only once the user has opened the window:
//   Open=1          shown when the program last closed
//   Days=35         the span, 7 to 366
//   Curves=143      the curves shown, one bit each: the seven cycles, then the average
//   Palette=0       0 standard, 1 colour-blind safe
//   ShadeCritical=0 critical days shaded
//   With=Anna       the second person's name, from [People]; blank for none
//   Left=, Top=, Width=, Height=  the window's place and outer size
inline constexpr QByteArrayView kLongViewSection = "LongView";

struct LongViewSettings {
  static constexpr int32_t kFewestDays = 7;
  static constexpr int32_t kMostDays = 366;
  static constexpr int32_t kDefaultDays = 35;
  static constexpr uint8_t kDefaultCurves = 0b1000'1111;  // the four and the average
  static constexpr int32_t kPalettes = 2;
  static constexpr int kSmallestSide = 200;  // a remembered size below this is not taken

  bool Open = false;
  int32_t Days = kDefaultDays;
  uint8_t Curves = kDefaultCurves;
  int32_t Palette = 0;
  bool ShadeCritical = false;
  QString With;
  std::optional<QRect> Place;
  bool operator==(const LongViewSettings&) const = default;
};

// Nothing when the file has no such section. A key that is missing or broken keeps its default:
// a span outside 7 to 366 is brought to the nearest end, curves beyond the eight bits, a
// palette of no number, a place without all four numbers or smaller than kSmallestSide.
std::optional<LongViewSettings> IniReadLongView(const IniFileText& file);

// Every key set in place, the section added at the end when missing; whether any byte changed.
bool IniSetLongView(IniFileText& file, const LongViewSettings& settings);
