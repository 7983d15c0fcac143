// Leaf 16h: the base, maximum and bus (reference) frequencies a processor states for itself.
#pragma once

#include <cstdint>
#include <optional>

#include "cpu/snapshot.h"

inline constexpr uint32_t kFrequencyLeaf = 0x16;

// 0 where a frequency is not stated: processors and hypervisors that list the leaf may leave
// any of them zero.
struct FrequencyLeaf {
  uint32_t base_mhz = 0;
  uint32_t max_mhz = 0;
  uint32_t bus_mhz = 0;
};

// Empty where the highest standard leaf stops short of 16h.
std::optional<FrequencyLeaf> ReadFrequencyLeaf(const CpuidState& cpu);
// The leaf where it states a base frequency, the one the clock's figures are built on.
std::optional<FrequencyLeaf> ReadRatedFrequencyLeaf(const CpuidState& cpu);
