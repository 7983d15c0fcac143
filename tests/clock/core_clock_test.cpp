// The core clock from timed dependent additions: against a simulated core and clock, on a busy
// machine, and on this machine's kinds of core; the rated clocks of whole machines.
#include "clock/core_clock.h"

#include <gtest/gtest.h>

#include "support/dump_fixture.h"

namespace {

// A core retiring one addition a cycle at `mhz`, on the simulated clock; every `slow_every`-th
// run loses `stolen_ns` to another task.
AdditionChain SimulatedCore(SimulatedTimeSource& time, double mhz, int slow_every = 0,
                            uint64_t stolen_ns = 0) {
  auto runs = std::make_shared<int>(0);
  return [&time, mhz, slow_every, stolen_ns, runs](uint64_t additions) {
    time.AdvanceNs(static_cast<uint64_t>(static_cast<double>(additions) * 1000.0 / mhz));
    if (slow_every != 0 && (*runs)++ % slow_every == 0) time.AdvanceNs(stolen_ns);
  };
}

TEST(CoreClock, MeasuresASimulatedCore) {
  for (double mhz : {800.0, 3600.0, 5800.0}) {
    SimulatedTimeSource time(2100);  // the time-stamp counter's rate plays no part
    const std::optional<double> measured = MeasureCoreClock(time, SimulatedCore(time, mhz));
    ASSERT_TRUE(measured.has_value());
    // A clock reading costs the simulated clock 1 us against a run of 0.3 to 2.5 ms.
    EXPECT_NEAR(*measured, mhz, mhz * 0.005) << mhz;
  }
}

TEST(CoreClock, ABusyMachineOnlySlowsSomeRuns) {
  SimulatedTimeSource time(2100);
  // Every other run, including the first, is interrupted for 5 ms.
  const auto measured = MeasureCoreClock(time, SimulatedCore(time, 3600, 2, 5'000'000));
  ASSERT_TRUE(measured.has_value());
  EXPECT_NEAR(*measured, 3600, 3600 * 0.005);
}

TEST(CoreClock, NoRunThatTookTimeGivesNothing) {
  SimulatedTimeSource time(2100);
  CoreClockOptions options;
  options.runs = 0;
  EXPECT_FALSE(MeasureCoreClock(time, SimulatedCore(time, 3600), options).has_value());
}

// The real chain on each kind of this machine's cores: a clock in the range of real ones.
TEST(CoreClock, ThisMachineMeasuresEachKind) {
  const Machine machine = ReadLiveMachine();
  const ProcessorTopology topology = ComputeTopology(machine);
  SystemTimeSource time;
  const auto clocks = MeasureCoreClockPerKind(topology, machine, time, RunAdditionChainOnCore);
  ASSERT_EQ(clocks.size(), topology.core_types.size());
  for (const std::optional<double>& mhz : clocks) {
    ASSERT_TRUE(mhz.has_value());
    EXPECT_GT(*mhz, 200);
    EXPECT_LT(*mhz, 10'000);
  }
}

TEST(CoreClock, RatedClocksOfWholeMachines) {
  struct Case {
    const char* file;
    std::optional<uint32_t> base_mhz, max_mhz;
  };
  const Case cases[] = {
      {"whole-machine/core-i9-13900k.txt", 3000, 5800},
      {"whole-machine/core-ultra-7-155h.txt", 3000, 4800},
      {"whole-machine/ryzen-9-7950x.txt", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const Machine machine = ReadMachineDump(TestDataPath(c.file));
    const RatedClock clock = RatedClockOf(ComputeTopology(machine), machine);
    EXPECT_EQ(clock.base_mhz, c.base_mhz) << c.file;
    EXPECT_EQ(clock.max_mhz, c.max_mhz) << c.file;
    EXPECT_FALSE(clock.current_mhz.has_value()) << c.file;
  }
}

}  // namespace
