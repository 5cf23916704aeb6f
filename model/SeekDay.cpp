#include "model/SeekDay.h"

#include <cmath>

#include "model/CycleMath.h"

namespace seek_detail {

namespace {

constexpr int kSignificandBits = 40;
constexpr int32_t kCandidateLimit = 100000;
constexpr long double kStep = 0.5L;

bool InWindow(int32_t level, int32_t target, long double precision) {
  return target - precision < level && level < target + precision;
}

}  // namespace

// The offset is kept with a 40-bit significand and an 8-bit exponent. Only the significand is
// modelled: dates from 1601 to 9999 lie within about 3.1 million days of each other, far below
// the exponent's top (2^127), and an offset too small for its bottom reads as level 0 on every
// cycle and disappears in the first half-day step, exactly as if it had been flushed to zero.
long double StoreOffset(long double offset) {
  if (offset == 0 || !std::isfinite(offset)) return offset;
  int exponent = 0;
  std::frexp(offset, &exponent);  // |offset| = f * 2^exponent with 0.5 <= f < 1
  const long double significand = std::ldexp(offset, kSignificandBits - exponent);
  // roundl takes halfway cases away from zero; both scalings by powers of two are exact.
  return std::ldexp(std::round(significand), exponent - kSignificandBits);
}

std::optional<TDateTime> SeekDayPlain(TDateTime birth, TDateTime lookFor, int32_t precision,
                                      const std::array<int32_t, 4>& targets) {
  if (!std::isfinite(birth) || !std::isfinite(lookFor)) return std::nullopt;
  bool found = false;
  int32_t count = 0;
  long double offset =
      StoreOffset(static_cast<long double>(lookFor) - static_cast<long double>(birth));
  const long double limit = precision;
  while (!found && count < kCandidateLimit) {
    std::array<int32_t, 4> levels{};
    for (size_t c = 0; c < kCycles.size(); ++c)
      levels[c] = CycleValue(kCycles[c], offset, PercentScale);
    found = true;
    for (size_t c = 0; c < kCycles.size(); ++c) {
      found = found && InWindow(levels[c], targets[c], limit);
    }
    offset = StoreOffset(offset + kStep);
    ++count;
  }
  if (!found) return std::nullopt;
  return static_cast<TDateTime>(static_cast<long double>(birth) + offset);
}

}  // namespace seek_detail

std::optional<TDateTime> SeekDay(TDateTime birth, TDateTime lookFor, int32_t precision,
                                 const std::array<int32_t, 4>& targets) {
  return seek_detail::SeekDayPlain(birth, lookFor, precision, targets);
}
