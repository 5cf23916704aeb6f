/*
 * Defines a colour as three 8-bit components, black by default and comparable at compile time,
 * with named constants for common colours.
 */
#pragma once

#include <cstdint>

// A solid colour by its red, green and blue components.
struct TColor {
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  constexpr bool operator==(const TColor&) const = default;
};

inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clRed{255, 0, 0};
// Half-strength green, 128 of 255, unlike the full-strength red and blue beside it.
inline constexpr TColor clGreen{0, 128, 0};
inline constexpr TColor clBlue{0, 0, 255};
inline constexpr TColor clFuchsia{255, 0, 255};
inline constexpr TColor clYellow{255, 255, 0};
inline constexpr TColor clAqua{0, 255, 255};
inline constexpr TColor clNavy{0, 0, 128};
inline constexpr TColor clGray{128, 128, 128};
inline constexpr TColor clSilver{192, 192, 192};
inline constexpr TColor clWhite{255, 255, 255};
