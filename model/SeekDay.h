#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/Cycle.h"
#include "model/CycleMath.h"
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

// How far CycleValue's own percent value may lie from FastPercent within kFastReach: thirty
// times the bound on the sines (under 3e-11 percent; measured, 1.0e-11).
inline constexpr double kFastMargin = 1e-9;
static_assert(kFastMargin >= 30 * PercentScale * FastSineErrorBound(kFastReach));

}  // namespace seek_detail
