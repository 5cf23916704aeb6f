#pragma once

#include <array>
#include <cstdint>

#include "model/Cycle.h"

// The cycles the long view can show, in its legend's order: the four, then three secondary ones
// that start at birth too and are worked in the same steps.
enum class TViewCycle : uint8_t {
  Physical,
  Emotional,
  Intellectual,
  Intuitional,
  Aesthetic,
  Awareness,
  Spiritual
};

inline constexpr std::array<TViewCycle, 7> kViewCycles{
    TViewCycle::Physical,  TViewCycle::Emotional, TViewCycle::Intellectual, TViewCycle::Intuitional,
    TViewCycle::Aesthetic, TViewCycle::Awareness, TViewCycle::Spiritual};

constexpr bool IsPrimary(TViewCycle cycle) {
  return static_cast<size_t>(cycle) < kCycles.size();
}

// One of the four; the secondary ones have none.
constexpr TCycle PrimaryCycle(TViewCycle cycle) {
  return kCycles[static_cast<size_t>(cycle) % kCycles.size()];
}

int ViewCyclePeriod(TViewCycle cycle);

// CycleSine and CycleValue for any of the seven: the four's own, the same steps for the others.
long double ViewCycleSine(TViewCycle cycle, long double offset);
int32_t ViewCycleValue(TViewCycle cycle, long double offset, int32_t scale);
