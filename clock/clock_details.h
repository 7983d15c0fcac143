// Rated speed, bus clock, overclock figure and cache clocks derived from the measured clock.
#pragma once

#include <optional>
#include <string>

#include "clock/processor_clock.h"
#include "clock/rated_speed_table.h"
#include "cpu/snapshot.h"
#include "knowledge/identity.h"

// What the clock-details step shows.
struct ClockDetails {
  // The Pentium 4a's rated speed as its brand string gives it ("1.60"), with the system and bus
  // clocks and the overclock figure its table row gives.
  std::string RatedSpeedText;
  double SysClockMHz = 0;
  double BusClockMHz = 0;
  double OverclockPercent = 0;
  std::string OverclockText;
  std::string SysClockText;
  std::string BusClockText;
  std::string HalfClockText;

  bool micro_op_unit = false;  // the L1 code cache is counted in thousands of micro-ops
  bool rated_from_brand = false;  // the speed box's extra lines apply
  const RatedSpeedRow* rated_speed = nullptr;  // the brand's rated speed's row, when it has one
  std::string overclock_caption;               // "Yes 6.25%" or "no", with a row or leaf 16h only
  L2Speed l2_speed = L2Speed::FullClock;
  // From leaf 16h: "3400.00 MHz", empty without the leaf; "x 34", empty without a bus
  // frequency.
  std::string base_speed_text;
  std::string multiplier_text;
};

// HalfClockText always; where the identity's row takes its rated speed from the brand string
// (the Pentium 4a) RatedSpeedText, and when the table holds that speed
// the system and bus clocks and, above the row's threshold, the overclock figure. A processor
// of today takes nothing from the period's tables; where leaf 16h states a base frequency, the
// bus clock and overclock figure come from it instead.
ClockDetails ComputeClockDetails(const ProcessorIdentity& identity, const CpuidState& cpu,
                                 const ProcessorClock& clock, char decimal_separator);

// A processor of today whose counter ticks at a fixed rate, with its cores' clock measured:
// the details of that clock, the original speed being the base clock (leaf 16h, else the
// counter's rate) and overclocking judged against the rated maximum, as a core inside its turbo
// range is not overclocked; unknown without a rated maximum.
ClockDetails ComputeCoreClockDetails(const ProcessorIdentity& identity, const CpuidState& cpu,
                                     const ProcessorClock& core, double counter_mhz,
                                     std::optional<uint32_t> max_mhz, char decimal_separator);
