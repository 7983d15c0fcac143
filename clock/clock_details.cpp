// Rated speed, bus clock, overclock figure and cache clocks derived from the measured clock.
#include "clock/clock_details.h"

#include <algorithm>
#include <cmath>

#include "clock/float_text.h"
#include "cpu/cpuid.h"
#include "cpu/frequency_leaf.h"

namespace {

constexpr size_t kSysClockWidth = 6;
constexpr size_t kBusClockWidth = 6;
constexpr size_t kOverclockWidth = 5;
constexpr size_t kHalfClockWidth = 7;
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

// The figures each step works out, and the separator they are written with.
struct Working {
  double clock_mhz;
  char separator;
  ClockDetails& details;
};

std::string OverclockCaption(const RatedSpeedRow& row, Working& w) {
  if (w.clock_mhz > row.threshold_mhz) {
    w.details.OverclockPercent = w.clock_mhz / row.rated_mhz * 100 - 100;
    w.details.OverclockText =
        CutToWidth(FloatText(w.details.OverclockPercent, w.separator), kOverclockWidth);
    return "Yes " + w.details.OverclockText + "%";
  }
  return "no";
}

void ApplyRatedSpeed(const RatedSpeedRow& row, Working& w) {
  ClockDetails& d = w.details;
  d.rated_speed = &row;
  d.SysClockMHz = w.clock_mhz / row.multiplier;
  d.BusClockMHz = d.SysClockMHz * kBusTransfersPerClock;
  d.SysClockText = CutToWidth(FloatText(d.SysClockMHz, w.separator), kSysClockWidth);
  d.BusClockText = CutToWidth(FloatText(d.BusClockMHz, w.separator), kBusClockWidth);
  d.overclock_caption = OverclockCaption(row, w);
}

std::string OverclockAgainst(double rated_mhz, Working& w) {
  if (w.clock_mhz <= rated_mhz * (1 + kRatedSpeedTolerance)) return "no";
  w.details.OverclockPercent = w.clock_mhz / rated_mhz * 100 - 100;
  w.details.OverclockText =
      CutToWidth(FloatText(w.details.OverclockPercent, w.separator), kOverclockWidth);
  return "Yes " + w.details.OverclockText + "%";
}

void ApplyFrequencyLeaf(const FrequencyLeaf& leaf, Working& w) {
  ClockDetails& d = w.details;
  d.base_speed_text = FixedText(leaf.base_mhz, 2, w.separator) + " MHz";
  d.overclock_caption = OverclockAgainst(leaf.base_mhz, w);
  if (leaf.bus_mhz == 0) return;
  d.BusClockMHz = leaf.bus_mhz;
  d.BusClockText = CutToWidth(FloatText(d.BusClockMHz, w.separator), kBusClockWidth);
  const double multiplier = std::round(100.0 * leaf.base_mhz / leaf.bus_mhz) / 100;
  d.multiplier_text = "x " + FloatText(multiplier, w.separator);
}

}  // namespace

ClockDetails ComputeClockDetails(const ProcessorIdentity& identity, const CpuidState& cpu,
                                 const ProcessorClock& clock, char decimal_separator) {
  ClockDetails details;
  Working w{clock.ClockMHz, decimal_separator, details};
  if (!identity.of_today && VendorIs(cpu, kVendorIntel)) {
    details.micro_op_unit = ReadSignature(cpu).Family == 15;
  }
  switch (identity.rated_speed) {
    case RatedSpeedRule::kNone:
      break;
    case RatedSpeedRule::kBrandGhzFigure:
      details.rated_from_brand = true;
      details.RatedSpeedText = RatedSpeedFromBrand(ReadBrandString(cpu));
      if (const RatedSpeedRow* row = FindRatedSpeed(details.RatedSpeedText)) {
        ApplyRatedSpeed(*row, w);
      }
      break;
  }
  if (const std::optional<FrequencyLeaf> leaf = ReadRatedFrequencyLeaf(cpu))
    ApplyFrequencyLeaf(*leaf, w);
  details.HalfClockText =
      CutToWidth(FloatText(clock.ClockMHz / 2, decimal_separator), kHalfClockWidth);
  details.l2_speed = identity.l2_speed;
  return details;
}

ClockDetails ComputeCoreClockDetails(const ProcessorIdentity& identity, const CpuidState& cpu,
                                     const ProcessorClock& core, double counter_mhz,
                                     std::optional<uint32_t> max_mhz, char decimal_separator) {
  ClockDetails details = ComputeClockDetails(identity, cpu, core, decimal_separator);
  Working w{core.ClockMHz, decimal_separator, details};
  if (details.base_speed_text.empty()) {
    details.base_speed_text = FixedText(counter_mhz, 2, decimal_separator) + " MHz";
  }
  details.OverclockPercent = 0;
  details.OverclockText.clear();
  details.overclock_caption = max_mhz ? OverclockAgainst(*max_mhz, w) : "";
  return details;
}
