// Leaf 16h: the base, maximum and bus (reference) frequencies a processor states for itself.
#pragma once

#include <cstdint>
#include <optional>

#include "cpu/snapshot.h"

inline constexpr uint32_t kFrequencyLeaf = 0x16;

struct FrequencyLeaf {
  uint32_t base_mhz = 0;
  uint32_t max_mhz = 0;
  uint32_t bus_mhz = 0;  // 0: not stated
};

// Empty where the highest standard leaf stops short of 16h or the leaf states no base
// frequency (processors and hypervisors that list the leaf may leave it zero).
std::optional<FrequencyLeaf> ReadFrequencyLeaf(const CpuidState& cpu);
