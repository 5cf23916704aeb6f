#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/Cycle.h"
#include "model/TDateTime.h"

// The next moment, from the look-for instant on in half-day steps (at most 100000 of them), at
// which every cycle's percent level lies strictly within `precision` of its target. Targets are
// in legend order: Physical, Emotional, Intellectual, Intuitional. The answer is the birth
// instant plus the offset half a day past the matching step; nothing when no step matches or an
// instant is not finite.
std::optional<TDateTime> SeekDay(TDateTime birth, TDateTime lookFor, int32_t precision,
                                 const std::array<int32_t, 4>& targets);

namespace seek_detail {

// The offset as the search stores it: rounded to a 40-bit significand, to nearest, halfway
// cases away from zero.
long double StoreOffset(long double offset);

// The search step by step, every candidate through `CycleValue`: the reference SeekDay must
// equal.
std::optional<TDateTime> SeekDayPlain(TDateTime birth, TDateTime lookFor, int32_t precision,
                                      const std::array<int32_t, 4>& targets);

// Offsets below this in magnitude are searched with FastPercent; beyond it every step goes
// through CycleValue.
inline constexpr long double kFastReach = 0x1p22L;

// 100 times FastCycleSine: the value CycleValue truncates, to within kFastMargin, for every
// offset within kFastReach.
double FastPercent(TCycle cycle, long double offset);

// How far CycleValue's own percent value can lie from FastPercent within kFastReach. Its angle
// ((offset * 1/period) * 2) * pi carries four roundings of at most 2^-64 relative each (the
// reciprocal, two products, pi), so it is off by at most 2^-62 * 2^20.2 = 2^-41.8 radians for
// angles up to 2 pi 2^22 / 23; fsin reduces with a 66-bit pi, adding at most angle / pi * 2^-66
// (2^-47.5); FastPercent's reduction and double sine add under 2^-49. Together under 3e-11
// percent; measured, 1.0e-11. The margin allows thirty times the bound.
inline constexpr double kFastMargin = 1e-9;

}  // namespace seek_detail
