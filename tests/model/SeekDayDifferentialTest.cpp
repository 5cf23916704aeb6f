// The fast search against the plain one, step by step through CycleValue: the same answer,
// to the last bit, wherever the dates can lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "model/CycleMath.h"
#include "model/SeekDay.h"

namespace {

using seek_detail::SeekDayPlain;

constexpr TDateTime kFirstDay = -109205;  // 1 January 1601
constexpr TDateTime kLastDay = 2958465;   // 31 December 9999

struct Search {
  TDateTime birth, lookFor;
  int32_t precision;
  std::array<int32_t, 4> targets;
};

void ExpectSameAsPlain(const Search& s) {
  const std::optional<TDateTime> plain = SeekDayPlain(s.birth, s.lookFor, s.precision, s.targets);
  const std::optional<TDateTime> fast = SeekDay(s.birth, s.lookFor, s.precision, s.targets);
  EXPECT_EQ(fast, plain) << std::hexfloat << "birth " << s.birth << ", look-for " << s.lookFor
                         << ", precision " << s.precision << ", targets " << s.targets[0] << " "
                         << s.targets[1] << " " << s.targets[2] << " " << s.targets[3];
}

class Searches : public testing::Test {
 protected:
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  int32_t Whole(int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(random_);
  }

  // Targets that the levels at `aim` days from birth meet within the precision, so that the
  // search stops somewhere before or near there rather than running its whole course.
  std::array<int32_t, 4> TargetsMetAt(long double aim, int32_t precision) {
    std::array<int32_t, 4> targets{};
    for (size_t c = 0; c < targets.size(); ++c) {
      const int32_t slack = std::max(precision - 1, 0);
      targets[c] = CycleValue(kCycles[c], aim, PercentScale) + Whole(-slack, slack);
    }
    return targets;
  }

  std::mt19937_64 random_{20260101};
};

TEST_F(Searches, AgreeAcrossTheWholeDateRange) {
  for (int i = 0; i < 400; ++i) {
    const TDateTime birth = Uniform(kFirstDay, kLastDay + 1);
    // A quarter of the look-for instants lie close to birth, where the stored offset crosses
    // many powers of two and is rounded at each.
    const TDateTime lookFor =
        i % 4 == 0 ? birth + Uniform(-300, 300) : Uniform(kFirstDay, kLastDay + 1);
    const int32_t precision = Whole(1, 30);
    const long double aim = (static_cast<long double>(lookFor) - birth) + 0.5L * Whole(0, 3000);
    ExpectSameAsPlain({birth, lookFor, precision, TargetsMetAt(aim, precision)});
  }
}

TEST_F(Searches, AgreeWhenNothingMatches) {
  for (int i = 0; i < 6; ++i) {
    const TDateTime birth = Uniform(kFirstDay, kLastDay + 1);
    const TDateTime lookFor = Uniform(kFirstDay, kLastDay + 1);
    const int32_t precision = Whole(0, 2);
    ExpectSameAsPlain({birth,
                       lookFor,
                       precision,
                       {Whole(-100, 100), Whole(-100, 100), Whole(-100, 100), Whole(-100, 100)}});
  }
}

// Below a power of two the half-day steps are exact; past it the stored offset loses its last
// bit and is rounded, so the day found moves by a fraction of a second.
TEST_F(Searches, AgreeWhereTheOffsetCrossesAPowerOfTwo) {
  for (int exponent = 1; exponent <= 21; ++exponent) {
    for (int sign : {1, -1}) {
      const TDateTime birth = Uniform(kFirstDay, kLastDay + 1);
      const double power = std::ldexp(1.0, exponent);
      const double before = Uniform(0, std::min(power, 1000.0));
      const TDateTime lookFor = birth + sign * (power - before);
      const int32_t precision = Whole(5, 30);
      const long double aim = sign * power + Whole(1, 500);
      ExpectSameAsPlain({birth, lookFor, precision, TargetsMetAt(aim, precision)});
    }
  }
}

// At a quarter period a sine is exactly 1 or -1 and the level sits right on a limit: precision 1
// and a target of 100 accept it, a target of 99 does not.
TEST_F(Searches, AgreeWhereALevelSitsExactlyOnALimit) {
  struct Quarter {
    size_t cycle;
    long double offset;  // from birth, where the cycle stands at its top or bottom
  };
  const Quarter quarters[] = {{1, 7}, {1, 21}, {3, 9.5L}, {3, 28.5L}};
  for (const Quarter& q : quarters) {
    for (int32_t nudge : {0, -1}) {
      const TDateTime birth = std::floor(Uniform(kFirstDay, kLastDay - 60000));
      const long double aim = q.offset + 532.0L * Whole(1, 60);  // 532: 28 and 38 both divide it
      std::array<int32_t, 4> targets = TargetsMetAt(aim, 1);
      targets[q.cycle] += targets[q.cycle] > 0 ? nudge : -nudge;
      const TDateTime lookFor = birth + static_cast<TDateTime>(aim) - 0.5 * Whole(0, 200);
      ExpectSameAsPlain({birth, lookFor, 1, targets});
      ExpectSameAsPlain({birth, lookFor, 2, targets});
    }
  }
}

// FastPercent decides on its own only farther than kFastMargin from a limit: it must stay well
// within that of the value CycleValue truncates, up to the largest offsets it is used for.
TEST_F(Searches, FastPercentStaysWellWithinItsMargin) {
  double widest = 0;
  for (int i = 0; i < 100000; ++i) {
    const long double offset =
        seek_detail::StoreOffset(Uniform(-1, 1) * static_cast<double>(seek_detail::kFastReach));
    for (TCycle cycle : kCycles) {
      const long double exact = PercentScale * CycleSine(cycle, offset);
      widest = std::max(
          widest, static_cast<double>(std::fabs(seek_detail::FastPercent(cycle, offset) - exact)));
    }
  }
  EXPECT_LT(widest, seek_detail::kFastMargin / 10);
  char widestText[32];
  std::snprintf(widestText, sizeof widestText, "%.2e", widest);
  RecordProperty("widest", widestText);
}

}  // namespace
