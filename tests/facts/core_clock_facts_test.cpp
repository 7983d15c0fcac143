// Today's processors show the clock their cores run at; the counter's rate becomes the original
// speed and overclocking is judged against the rated maximum. Period processors, processors
// whose counter follows the core and recorded machines keep the counter's reading.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "facts/processor_facts.h"
#include "support/dump_fixture.h"

namespace {

ProcessorFacts FactsOf(const std::string& dump, double counter_mhz, std::optional<double> core_mhz,
                       std::optional<uint32_t> max_mhz) {
  const CpuidState cpu = DumpState(dump);
  ProcessorFacts facts = ComputeProcessorFacts(cpu, ProcessorClock{counter_mhz, std::nullopt});
  facts.machine.core_mhz = core_mhz;
  facts.machine.max_mhz = max_mhz;
  UseCoreClock(facts);
  return facts;
}

TEST(CoreClockFacts, TodaysCoresShowTheirClockAndTurboIsNoOverclock) {
  struct Case {
    const char* dump;
    double core_mhz;
    std::optional<uint32_t> max_mhz;
    double base_mhz;  // leaf 16h's where it has one, else the counter's rate
    std::optional<Overclock> overclock;
  };
  const Case cases[] = {
      {"intel/core-i7-13700k.txt", 5500, 5800, 3400, Overclock{}},
      {"intel/core-i7-13700k.txt", 5900, 5800, 3400, Overclock{}},  // within the noise
      {"intel/core-i7-13700k.txt", 6380, 5800, 3400, Overclock{true, 10}},
      {"intel/core-i7-13700k.txt", 5500, std::nullopt, 3400, std::nullopt},  // nothing rated
      {"amd-modern/ryzen-7-5800x-vermeer.txt", 4650, 4700, 3300, Overclock{}},
  };
  for (const Case& c : cases) {
    const ProcessorFacts facts = FactsOf(c.dump, 3300, c.core_mhz, c.max_mhz);
    ASSERT_TRUE(facts.identity.of_today) << c.dump;
    EXPECT_DOUBLE_EQ(facts.clock.ClockMHz, c.core_mhz);
    EXPECT_DOUBLE_EQ(facts.counter.ClockMHz, 3300);
    EXPECT_EQ(facts.clock_details.base_mhz, c.base_mhz) << c.dump;
    const std::optional<Overclock>& overclock = facts.clock_details.overclock;
    ASSERT_EQ(overclock.has_value(), c.overclock.has_value()) << c.core_mhz;
    if (!overclock) continue;
    EXPECT_EQ(overclock->over, c.overclock->over) << c.core_mhz;
    EXPECT_NEAR(overclock->percent, c.overclock->percent, 1e-9) << c.core_mhz;
  }
}

TEST(CoreClockFacts, TheCounterStaysWhereNoCoreClockApplies) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"intel/pentium-4-1.60-northwood.txt", 2400},  // the period's, whatever its cores ran at
      {"intel/core-i7-13700k.txt", std::nullopt},    // no core clock measured: a recorded machine
  };
  for (const auto& [dump, core] : cases) {
    const ProcessorFacts facts = FactsOf(dump, 1700, core, 5400);
    EXPECT_DOUBLE_EQ(facts.clock.ClockMHz, 1700) << dump;
  }
}

}  // namespace
