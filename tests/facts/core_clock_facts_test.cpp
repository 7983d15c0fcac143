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
  ProcessorFacts facts = ComputeProcessorFacts(cpu, ProcessorClock{counter_mhz, std::nullopt}, '.');
  facts.machine.core_mhz = core_mhz;
  facts.machine.max_mhz = max_mhz;
  UseCoreClock(facts, '.');
  return facts;
}

TEST(CoreClockFacts, TodaysCoresShowTheirClockAndTurboIsNoOverclock) {
  struct Case {
    const char* dump;
    double core_mhz;
    std::optional<uint32_t> max_mhz;
    const char* base;  // leaf 16h's where it has one, else the counter's rate
    const char* overclock;
  };
  const Case cases[] = {
      {"intel/core-i7-13700k.txt", 5500, 5800, "3400.00 MHz", "no"},
      {"intel/core-i7-13700k.txt", 5900, 5800, "3400.00 MHz", "no"},  // within the noise
      {"intel/core-i7-13700k.txt", 6380, 5800, "3400.00 MHz", "Yes 10"},
      {"intel/core-i7-13700k.txt", 5500, std::nullopt, "3400.00 MHz", ""},  // nothing rated
      {"amd-modern/ryzen-7-5800x-vermeer.txt", 4650, 4700, "3300.00 MHz", "no"},
  };
  for (const Case& c : cases) {
    const ProcessorFacts facts = FactsOf(c.dump, 3300, c.core_mhz, c.max_mhz);
    ASSERT_TRUE(facts.identity.of_today) << c.dump;
    EXPECT_DOUBLE_EQ(facts.clock.ClockMHz, c.core_mhz);
    EXPECT_DOUBLE_EQ(facts.counter.ClockMHz, 3300);
    EXPECT_EQ(facts.clock_details.base_speed_text, c.base) << c.dump;
    EXPECT_EQ(facts.clock_details.overclock_caption.substr(0, std::string(c.overclock).size()),
              c.overclock)
        << c.core_mhz;
    EXPECT_EQ(facts.clock_details.overclock_caption.empty(), std::string(c.overclock).empty());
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
