// Load and watts between two readings made by hand: counters that wrap, run backwards or stand.
#include "now/now_interval.h"

#include <gtest/gtest.h>

namespace {

NowReading WithEnergy(std::chrono::nanoseconds taken, std::optional<uint64_t> microjoules,
                      uint64_t range = 1000000000) {
  NowReading reading;
  reading.taken = taken;
  NowCpu cpu;
  cpu.online = true;
  cpu.package = 0;
  reading.cpus.push_back(cpu);
  NowEnergy energy;
  energy.zone = "/sys/class/powercap/intel-rapl:0";
  energy.microjoules = microjoules ? NowValue<uint64_t>::Of(*microjoules, energy.zone + "/energy_uj")
                                   : NowValue<uint64_t>::Missing(NowGapReason::kNeedsRoot);
  energy.range_microjoules = range;
  reading.energy.push_back(energy);
  return reading;
}

TEST(NowInterval, WattsOverTheInterval) {
  using std::chrono::seconds;
  struct Case {
    const char* what;
    NowReading first, second;
    std::optional<double> watts;
    NowGapReason reason;
  };
  const Case cases[] = {
      {"steady", WithEnergy(seconds(10), 1000000), WithEnergy(seconds(12), 31000000), 15.0, {}},
      {"wrapped once", WithEnergy(seconds(10), 999000000), WithEnergy(seconds(11), 4000000), 5.0, {}},
      {"wrapped without a range", WithEnergy(seconds(10), 9000000, 0),
       WithEnergy(seconds(11), 4000000, 0), std::nullopt, NowGapReason::kChangedBetween},
      {"no time between", WithEnergy(seconds(10), 1), WithEnergy(seconds(10), 2), std::nullopt,
       NowGapReason::kNeedsTwoReadings},
      {"standing still", WithEnergy(seconds(10), 7000000), WithEnergy(seconds(11), 7000000),
       std::nullopt, NowGapReason::kTooShort},
      {"root only", WithEnergy(seconds(10), std::nullopt), WithEnergy(seconds(11), std::nullopt),
       std::nullopt, NowGapReason::kNeedsRoot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<NowPower> powers = WattsBetween(c.first, c.second);
    ASSERT_EQ(powers.size(), 1u);
    EXPECT_EQ(powers[0].watts.figure, c.watts);
    if (!c.watts) {
      EXPECT_EQ(powers[0].watts.gap.reason, c.reason);
    }
  }
  const std::vector<NowPower> one = WattsOfOneReading(WithEnergy(seconds(1), 5));
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].watts.gap.reason, NowGapReason::kNeedsTwoReadings);
}

TEST(NowInterval, LoadFromTicks) {
  auto with_ticks = [](uint64_t busy, uint64_t total) {
    NowReading reading;
    NowCpu cpu;
    cpu.online = true;
    cpu.ticks = NowValue<CpuTicks>::Of({0, busy, total}, "/proc/stat");
    reading.cpus.push_back(cpu);
    return reading;
  };
  EXPECT_EQ(LoadBetween(with_ticks(100, 1000), with_ticks(150, 1100))[0].busy.figure, 0.5);
  EXPECT_EQ(LoadBetween(with_ticks(100, 1000), with_ticks(10, 20))[0].busy.gap.reason,
            NowGapReason::kChangedBetween);
  EXPECT_EQ(LoadBetween(with_ticks(100, 1000), with_ticks(100, 1000))[0].busy.gap.reason,
            NowGapReason::kTooShort);
  EXPECT_EQ(LoadBetween(NowReading{}, with_ticks(1, 2))[0].busy.gap.reason,
            NowGapReason::kChangedBetween);
}

}  // namespace
