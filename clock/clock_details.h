// Rated speed, bus clock, overclock figure and cache clocks derived from the measured clock.
#pragma once

#include <optional>
#include <string>

#include "clock/processor_clock.h"
#include "clock/rated_speed_table.h"
#include "cpu/frequency_leaf.h"
#include "knowledge/identity.h"

// How far the clock runs above the speed it was judged against; `over` false where it stays
// within it (then `percent` is 0).
struct Overclock {
  bool over = false;
  double percent = 0;
};

// What the clock-details step shows, as figures: the step writes them in the user's number
// format. A figure left empty keeps its line as the form made it.
struct ClockDetails {
  bool micro_op_unit = false;     // the L1 code cache is counted in thousands of micro-ops
  bool rated_from_brand = false;  // the speed box's extra lines apply
  // The Pentium 4a's rated speed as its brand string gives it ("1.60"): the rated-speed
  // table's key, empty for any other processor.
  std::string brand_speed;
  const RatedSpeedRow* rated_speed = nullptr;  // the brand's rated speed's row, when it has one
  // The rated row's system clock, with the bus clock four times it; leaf 16h's bus frequency
  // replaces the bus clock where it states one.
  std::optional<double> sys_clock_mhz;
  std::optional<double> bus_clock_mhz;
  // Judged against the rated row or leaf 16h (or, for today's cores, the rated maximum);
  // empty where nothing rated applies.
  std::optional<Overclock> overclock;
  // Leaf 16h where it states a base frequency, read once for the pages and the report.
  std::optional<FrequencyLeaf> rated_leaf;
  // The original speed: leaf 16h's base frequency, or for today's cores the counter's rate.
  std::optional<double> base_mhz;
  // Leaf 16h's base over its bus frequency, to two decimals; empty without a bus frequency.
  std::optional<double> multiplier;
  double half_clock_mhz = 0;  // the L2 speed of a cache at half the core's clock
  L2Speed l2_speed = L2Speed::FullClock;
};

// Where the identity's row takes its rated speed from the brand string (the Pentium 4a) the
// brand's figure, and when the table holds that speed the system and bus clocks and the
// overclock judged against the row's threshold. A processor of today takes nothing from the
// period's tables; where leaf 16h states a base frequency (`rated_leaf`, as
// ReadRatedFrequencyLeaf decoded it), the bus clock and overclock come from it instead.
ClockDetails ComputeClockDetails(const ProcessorIdentity& identity,
                                 const std::optional<FrequencyLeaf>& rated_leaf,
                                 const ProcessorClock& clock);

// A processor of today whose counter ticks at a fixed rate, with its cores' clock measured:
// the details of that clock, the original speed being the base clock (leaf 16h, else the
// counter's rate) and overclocking judged against the rated maximum, as a core inside its turbo
// range is not overclocked; unknown without a rated maximum.
ClockDetails ComputeCoreClockDetails(const ProcessorIdentity& identity,
                                     const std::optional<FrequencyLeaf>& rated_leaf,
                                     const ProcessorClock& core, double counter_mhz,
                                     std::optional<uint32_t> max_mhz);
