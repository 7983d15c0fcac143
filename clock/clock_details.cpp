// Rated speed, bus clock, overclock figure and cache clocks derived from the measured clock.
#include "clock/clock_details.h"

#include <algorithm>
#include <cmath>

#include "clock/float_text.h"
#include "clock/frequency_leaf.h"
#include "clock/l2_speed_codenames.h"
#include "cpu/cpuid.h"
#include "knowledge/codename.h"
#include "knowledge/period_reach.h"
#include "knowledge/processor_name.h"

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
// The time-stamp counter of today's processors runs at the base frequency; a reading within
// this share above it is measuring noise, not overclocking.
constexpr double kBaseSpeedTolerance = 0.02;

std::string RatedSpeedFromBrand(const std::string& brand) {
  std::string text = brand.substr(std::min(kRatedSpeedAt, brand.size()), kRatedSpeedLength);
  return text.substr(0, text.find('\0'));
}

std::string OverclockCaption(const RatedSpeedRow& row) {
  if (Record.ClockMHz > row.threshold_mhz) {
    Record.OverclockPercent = Record.ClockMHz / row.rated_mhz * 100 - 100;
    Record.OverclockText = CutToWidth(FloatText(Record.OverclockPercent), kOverclockWidth);
    return "Yes " + Record.OverclockText + "%";
  }
  return "no";
}

void ApplyRatedSpeed(const RatedSpeedRow& row, ClockDetails& details) {
  details.rated_speed = &row;
  Record.SysClockMHz = Record.ClockMHz / row.multiplier;
  Record.SysClockText = FloatText(Record.SysClockMHz);
  Record.BusClockMHz = Record.SysClockMHz * kBusTransfersPerClock;
  Record.BusClockText = FloatText(Record.BusClockMHz);
  Record.SysClockText = CutToWidth(Record.SysClockText, kSysClockWidth);
  Record.BusClockText = CutToWidth(Record.BusClockText, kBusClockWidth);
  details.overclock_caption = OverclockCaption(row);
}

std::string OverclockAgainstBase(double base_mhz) {
  if (Record.ClockMHz <= base_mhz * (1 + kBaseSpeedTolerance)) return "no";
  Record.OverclockPercent = Record.ClockMHz / base_mhz * 100 - 100;
  Record.OverclockText = CutToWidth(FloatText(Record.OverclockPercent), kOverclockWidth);
  return "Yes " + Record.OverclockText + "%";
}

void ApplyFrequencyLeaf(const FrequencyLeaf& leaf, ClockDetails& details) {
  details.base_speed_text = FixedText(leaf.base_mhz, 2) + " MHz";
  details.overclock_caption = OverclockAgainstBase(leaf.base_mhz);
  if (leaf.bus_mhz == 0) return;
  Record.BusClockMHz = leaf.bus_mhz;
  Record.BusClockText = CutToWidth(FloatText(Record.BusClockMHz), kBusClockWidth);
  const double multiplier = std::round(100.0 * leaf.base_mhz / leaf.bus_mhz) / 100;
  details.multiplier_text = "x " + FloatText(multiplier);
}

template <size_t N>
bool IsOneOf(const std::string& codename, const std::array<std::string_view, N>& set) {
  return std::ranges::find(set, codename) != set.end();
}

L2Speed L2SpeedOf(const std::string& codename) {
  if (IsOneOf(codename, kCodenamesWithoutL2Speed)) return L2Speed::NotApplicable;
  if (IsOneOf(codename, kCodenamesWithHalfClockL2)) return L2Speed::HalfClock;
  return L2Speed::FullClock;
}

}  // namespace

ClockDetails ComputeClockDetails() {
  ClockDetails details;
  const bool of_today = IsProcessorOfToday();
  if (!of_today && VendorIs(kVendorIntel)) {
    details.micro_op_unit = Record.Family == 15;
    if (GetProcessorName() == "Pentium 4a") {
      details.is_pentium_4a = true;
      Record.RatedSpeedText = RatedSpeedFromBrand(ReadBrandString());
      if (const RatedSpeedRow* row = FindRatedSpeed(Record.RatedSpeedText)) {
        ApplyRatedSpeed(*row, details);
      }
    }
  }
  if (const std::optional<FrequencyLeaf> leaf = ReadFrequencyLeaf()) {
    ApplyFrequencyLeaf(*leaf, details);
  }
  Record.HalfClockText = CutToWidth(FloatText(Record.ClockMHz / 2), kHalfClockWidth);
  // Today's L2 and L3 sit on the die and run with the cores.
  details.l2_speed = of_today ? L2Speed::FullClock : L2SpeedOf(GetCodename());
  return details;
}
