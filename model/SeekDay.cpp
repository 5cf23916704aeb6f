#include "model/SeekDay.h"

#include <algorithm>
#include <bit>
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
    for (size_t c = 0; c < kCycles.size(); ++c) {
      levels[c] = CycleValue(kCycles[c], offset, PercentScale);
    }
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

double FastPercent(TCycle cycle, long double offset) {
  return PercentScale * FastCycleSine(cycle, offset);
}

namespace {

// The levels that pass both strict comparisons against a target; empty when lowest > highest.
struct LevelRange {
  int64_t lowest, highest;
};

LevelRange AcceptedLevels(int32_t target, int32_t precision) {
  return {std::max<int64_t>(int64_t{target} - precision + 1, -PercentScale),
          std::min<int64_t>(int64_t{target} + precision - 1, PercentScale)};
}

// What FastPercent tells of one candidate: out of range, in range, or too close to call.
enum class Verdict : uint8_t { kOut, kIn, kAsk };

Verdict Judge(double percent, LevelRange range) {
  // The level is the percent truncated toward zero: it is at least `lowest` when the percent
  // reaches lowest (lowest > 0) or exceeds lowest - 1, and at most `highest` when the percent
  // stays below highest + 1 (highest >= 0) or reaches no higher than highest.
  const auto above = static_cast<double>(range.lowest > 0 ? range.lowest : range.lowest - 1);
  const auto below = static_cast<double>(range.highest >= 0 ? range.highest + 1 : range.highest);
  if (std::fabs(percent - above) <= kFastMargin || std::fabs(percent - below) <= kFastMargin) {
    return Verdict::kAsk;
  }
  return percent > above && percent < below ? Verdict::kIn : Verdict::kOut;
}

// One cycle's verdicts over a run of candidates reached by exact half-day steps. They repeat
// every two periods, so one table covers the whole run.
class CycleRun {
 public:
  CycleRun(TCycle cycle, LevelRange range, long double start, int64_t count)
      : length_(2 * CycleTable(cycle).PeriodDays) {
    const int judged = static_cast<int>(std::min<int64_t>(count, length_));
    for (int i = 0; i < judged; ++i)
      verdicts_[i] = Judge(FastPercent(cycle, start + kStep * i), range);
    for (int i = 0; i < length_ + 64; ++i) {
      if (verdicts_[i % length_] != Verdict::kOut) mayMatch_[i / 64] |= uint64_t{1} << (i % 64);
    }
  }

  int Length() const { return length_; }
  Verdict At(int64_t index) const { return verdicts_[index % length_]; }

  // Bit i set: the candidate `phase + i` places into the table may match.
  uint64_t MayMatch(int phase) const {
    const int word = phase / 64, shift = phase % 64;
    const uint64_t low = mayMatch_[word] >> shift;
    return shift == 0 ? low : low | mayMatch_[word + 1] << (64 - shift);
  }

 private:
  static constexpr int kLongest = 2 * kLongestPeriodDays;
  int length_;
  std::array<Verdict, kLongest> verdicts_{};  // kOut past a run shorter than the table
  std::array<uint64_t, (kLongest + 64 + 63) / 64> mayMatch_{};
};

// How many candidates from this offset on are reached by exact half-day steps. The offset and
// the step are multiples of a power of two, the grain, and every multiple of the grain below
// 2^40 grains fits the 40-bit significand, so nothing is rounded until the offset gets there.
int64_t ExactRunLength(long double offset) {
  long double grain = 0.5L;
  if (offset != 0) {
    int exponent = 0;
    std::frexp(offset, &exponent);
    const auto significand = static_cast<uint64_t>(std::ldexp(std::fabs(offset), 64 - exponent));
    grain = std::min(grain, std::ldexp(1.0L, exponent - 64 + std::countr_zero(significand)));
  }
  const long double steps = (std::ldexp(grain, kSignificandBits) - offset) / kStep;
  return steps >= kCandidateLimit ? kCandidateLimit : static_cast<int64_t>(std::ceil(steps));
}

class FastSearch {
 public:
  FastSearch(int32_t precision, const std::array<int32_t, 4>& targets)
      : precision_(precision), targets_(targets) {
    for (size_t c = 0; c < ranges_.size(); ++c)
      ranges_[c] = AcceptedLevels(targets[c], precision);
  }

  // Some cycle accepts no level at all: a precision of 0 or less, or a target out of reach.
  bool CannotMatch() const {
    return std::any_of(ranges_.begin(), ranges_.end(),
                       [](const LevelRange& r) { return r.lowest > r.highest; });
  }

  // The index of the first candidate of a run of exact half-day steps that matches, or -1.
  int64_t FirstMatch(long double start, int64_t count) const {
    const auto run = [&](size_t c) { return CycleRun(kCycles[c], ranges_[c], start, count); };
    const std::array<CycleRun, 4> runs{run(0), run(1), run(2), run(3)};
    std::array<int, 4> phases{};
    // Sixty-four candidates at a time: those every cycle may accept, confirmed one by one.
    for (int64_t first = 0; first < count; first += 64) {
      uint64_t candidates = ~uint64_t{0};
      for (size_t c = 0; c < runs.size(); ++c) {
        candidates &= runs[c].MayMatch(phases[c]);
        phases[c] += 64 % runs[c].Length();
        if (phases[c] >= runs[c].Length()) phases[c] -= runs[c].Length();
      }
      if (count - first < 64) candidates &= (uint64_t{1} << (count - first)) - 1;
      for (; candidates != 0; candidates &= candidates - 1) {
        const int64_t index = first + std::countr_zero(candidates);
        if (Confirmed(runs, start + kStep * index, index)) return index;
      }
    }
    return -1;
  }

 private:
  // Where FastPercent is too close to a limit, the level the plain search computes decides.
  bool Confirmed(const std::array<CycleRun, 4>& runs, long double offset, int64_t index) const {
    for (size_t c = 0; c < runs.size(); ++c) {
      if (runs[c].At(index) == Verdict::kAsk &&
          !InWindow(CycleValue(kCycles[c], offset, PercentScale), targets_[c], precision_)) {
        return false;
      }
    }
    return true;
  }

  long double precision_;
  std::array<int32_t, 4> targets_;
  std::array<LevelRange, 4> ranges_{};
};

}  // namespace

}  // namespace seek_detail

std::optional<TDateTime> SeekDay(TDateTime birth, TDateTime lookFor, int32_t precision,
                                 const std::array<int32_t, 4>& targets) {
  using namespace seek_detail;
  if (!std::isfinite(birth) || !std::isfinite(lookFor)) return std::nullopt;
  const FastSearch search(precision, targets);
  if (search.CannotMatch()) return std::nullopt;
  long double offset =
      StoreOffset(static_cast<long double>(lookFor) - static_cast<long double>(birth));
  if (!(offset > -kFastReach && offset + kStep * kCandidateLimit < kFastReach)) {
    return SeekDayPlain(birth, lookFor, precision, targets);
  }
  for (int32_t count = 0; count < kCandidateLimit;) {
    const int64_t length = std::min<int64_t>(ExactRunLength(offset), kCandidateLimit - count);
    const int64_t match = search.FirstMatch(offset, length);
    offset = StoreOffset((offset + kStep * (match >= 0 ? match : length - 1)) + kStep);
    if (match >= 0) return static_cast<TDateTime>(static_cast<long double>(birth) + offset);
    count += static_cast<int32_t>(length);
  }
  return std::nullopt;
}
