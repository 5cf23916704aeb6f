#pragma once

#include <array>
#include <cstdint>
#include <optional>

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

}  // namespace seek_detail
