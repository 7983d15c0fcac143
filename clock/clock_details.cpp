// Rated speed, bus clock, overclock figure and cache clocks derived from the measured clock.
#include "clock/clock_details.h"

#include <algorithm>
#include <cmath>


namespace {

// The brand string is right-aligned in its 48 characters, so positions 41 to
// 44 (from 1) hold the GHz figure of a brand ending in "1.60GHz".
constexpr size_t kRatedSpeedAt = 40;
constexpr size_t kRatedSpeedLength = 4;
// The front-side bus is quad-pumped.
constexpr double kBusTransfersPerClock = 4;
// The time-stamp counter of today's processors runs at the base frequency, and their cores at
// most at the rated maximum; a reading within this share above either is measuring noise, not
// overclocking.
constexpr double kRatedSpeedTolerance = 0.02;

std::string RatedSpeedFromBrand(const std::string& brand) {
  std::string text = brand.substr(std::min(kRatedSpeedAt, brand.size()), kRatedSpeedLength);
  return text.substr(0, text.find('\0'));
}

Overclock OverBy(double clock_mhz, double rated_mhz) {
  return {true, clock_mhz / rated_mhz * 100 - 100};
}

void ApplyRatedSpeed(const RatedSpeedRow& row, double clock_mhz, ClockDetails& d) {
  d.rated_speed = &row;
  d.sys_clock_mhz = clock_mhz / row.multiplier;
  d.bus_clock_mhz = *d.sys_clock_mhz * kBusTransfersPerClock;
  d.overclock = clock_mhz > row.threshold_mhz ? OverBy(clock_mhz, row.rated_mhz) : Overclock{};
}

Overclock OverclockAgainst(double rated_mhz, double clock_mhz) {
  if (clock_mhz <= rated_mhz * (1 + kRatedSpeedTolerance)) return {};
  return OverBy(clock_mhz, rated_mhz);
}

void ApplyFrequencyLeaf(const FrequencyLeaf& leaf, double clock_mhz, ClockDetails& d) {
  d.rated_leaf = leaf;
  d.base_mhz = leaf.base_mhz;
  d.overclock = OverclockAgainst(leaf.base_mhz, clock_mhz);
  if (leaf.bus_mhz == 0) return;
  d.bus_clock_mhz = leaf.bus_mhz;
  d.multiplier = std::round(100.0 * leaf.base_mhz / leaf.bus_mhz) / 100;
}

}  // namespace

ClockDetails ComputeClockDetails(const ProcessorIdentity& identity,
                                 const std::optional<FrequencyLeaf>& rated_leaf,
                                 const ProcessorClock& clock) {
  ClockDetails details;
  details.micro_op_unit = identity.l1_code_in_micro_ops;
  switch (identity.rated_speed) {
    case RatedSpeedRule::kNone:
      break;
    case RatedSpeedRule::kBrandGhzFigure:
      details.rated_from_brand = true;
      details.brand_speed = RatedSpeedFromBrand(identity.brand);
      if (const RatedSpeedRow* row = FindRatedSpeed(details.brand_speed)) {
        ApplyRatedSpeed(*row, clock.ClockMHz, details);
      }
      break;
  }
  if (rated_leaf) ApplyFrequencyLeaf(*rated_leaf, clock.ClockMHz, details);
  details.half_clock_mhz = clock.ClockMHz / 2;
  details.l2_speed = identity.l2_speed;
  return details;
}

ClockDetails ComputeCoreClockDetails(const ProcessorIdentity& identity,
                                     const std::optional<FrequencyLeaf>& rated_leaf,
                                     const ProcessorClock& core, double counter_mhz,
                                     std::optional<uint32_t> max_mhz) {
  ClockDetails details = ComputeClockDetails(identity, rated_leaf, core);
  if (!details.base_mhz) details.base_mhz = counter_mhz;
  details.overclock.reset();
  if (max_mhz) details.overclock = OverclockAgainst(*max_mhz, core.ClockMHz);
  return details;
}
