#include "model/SeekDay.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr TDateTime k1Jan1970 = 25569;
constexpr TDateTime k1Jan2000 = 36526;
constexpr std::array<int32_t, 4> kAllZero{0, 0, 0, 0};

struct SeekCase {
  const char* name;
  TDateTime birth, lookFor;
  int32_t precision;
  std::array<int32_t, 4> targets;
  std::optional<TDateTime> found;
};

class SeekDays : public testing::TestWithParam<SeekCase> {};

TEST_P(SeekDays, FindTheInstantHalfADayPastTheMatch) {
  const SeekCase& c = GetParam();
  EXPECT_EQ(SeekDay(c.birth, c.lookFor, c.precision, c.targets), c.found);
  EXPECT_EQ(seek_detail::SeekDayPlain(c.birth, c.lookFor, c.precision, c.targets), c.found);
}

// With precision 1 and every target 0 a step matches only where all four sines cross zero
// together: every 201894 days from birth.
constexpr TDateTime kCommonZero = 201894;
constexpr TDateTime kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr TDateTime kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Examples, SeekDays,
    testing::Values(
        // The 1914th step, offset 11913.5, matches: 15 August 2002.
        SeekCase{"Precision15", k1Jan1970, k1Jan2000, 15, kAllZero, 37483},
        // The 51st step, offset 10982, matches: 26 January 2000 at noon.
        SeekCase{"HighsAndLows", k1Jan1970, k1Jan2000, 20, {0, 100, -100, 0}, 36551.5},
        SeekCase{"PrecisionZeroNeverMatches", k1Jan1970, k1Jan2000, 0, kAllZero, std::nullopt},
        SeekCase{"NegativePrecisionNeverMatches", k1Jan1970, k1Jan2000, -5, kAllZero, std::nullopt},
        // Equal instants match at once: the day stays before noon and moves on from noon.
        SeekCase{"SameInstantMorning", 36526.25, 36526.25, 1, kAllZero, 36526.75},
        SeekCase{"SameInstantNoon", 36526.5, 36526.5, 1, kAllZero, 36527},
        SeekCase{"SameInstantEvening", 36526.75, 36526.75, 1, kAllZero, 36527.25},
        SeekCase{"LastAllowedStep", 0, kCommonZero - 49999.5, 1, kAllZero, kCommonZero + 0.5},
        SeekCase{"OneStepBeforeTheLast", 0, kCommonZero - 49999, 1, kAllZero, kCommonZero + 0.5},
        SeekCase{"OneStepTooFar", 0, kCommonZero - 50000, 1, kAllZero, std::nullopt},
        // The match is the last step below 1 day: the offset half a day past it has one bit too
        // many for 40 and is rounded, away from zero.
        SeekCase{"RoundedPastTheMatch", 0, 0.75 + 0x1p-40, 30, kAllZero, 1.25 + 0x1p-39},
        // Born ten days after the look-for instant: the 21st step reaches birth itself.
        SeekCase{"BirthAfterLookFor", k1Jan2000 + 10, k1Jan2000, 1, kAllZero, k1Jan2000 + 10.5},
        SeekCase{"TargetsOutOfReach", k1Jan1970, k1Jan2000, 30, {0, 0, 130, 0}, std::nullopt},
        SeekCase{"HugePrecisionMatchesAtOnce", k1Jan1970, k1Jan2000,
                 std::numeric_limits<int32_t>::max(), kAllZero, k1Jan2000 + 0.5},
        SeekCase{"NaNBirth", kNaN, k1Jan2000, 30, kAllZero, std::nullopt},
        SeekCase{"InfiniteLookFor", k1Jan1970, kInfinity, 30, kAllZero, std::nullopt},
        SeekCase{"InfiniteBirth", -kInfinity, k1Jan2000, 30, kAllZero, std::nullopt}),
    [](const testing::TestParamInfo<SeekCase>& info) { return info.param.name; });

struct RoundingCase {
  long double offset, stored;
};

class StoredOffsets : public testing::TestWithParam<RoundingCase> {};

TEST_P(StoredOffsets, KeepFortySignificantBitsRoundingHalfwayAwayFromZero) {
  EXPECT_EQ(seek_detail::StoreOffset(GetParam().offset), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Examples, StoredOffsets,
                         testing::Values(RoundingCase{0, 0}, RoundingCase{10957, 10957},
                                         RoundingCase{1 + 0x1p-41L, 1},
                                         RoundingCase{1 + 0x1p-40L, 1 + 0x1p-39L},
                                         RoundingCase{-(1 + 0x1p-40L), -(1 + 0x1p-39L)},
                                         RoundingCase{1 + 0x3p-41L, 1 + 0x1p-39L},
                                         RoundingCase{2 - 0x1p-41L, 2},
                                         RoundingCase{0x1p21L + 0x1p-19L, 0x1p21L + 0x1p-18L}));

}  // namespace
