// The clock the core runs at, from a timed chain of dependent additions (one a cycle), on one
// CPU of each kind of core; and the rated clocks the processor and the kernel state.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "cpu/machine.h"
#include "cpu/topology.h"
#include "platform/time_source.h"

// Runs that many dependent additions; the seam a test replaces with a simulated core.
using AdditionChain = std::function<void(uint64_t additions)>;

// The processor's own chain (platform/addition_chain.h).
void RunAdditionChainOnCore(uint64_t additions);

struct CoreClockOptions {
  // Short runs, of which the fastest counts: a run that another task interrupted only takes
  // longer, never less time than the additions need.
  int runs = 7;
  // About half a millisecond each at 4 GHz: long beside the clock's reading cost, short beside
  // a scheduler's time slice.
  uint64_t additions = 2'000'000;
};

// MHz: additions per microsecond of the fastest run, timed by the time source's performance
// counter; nothing where no run took measurable time.
std::optional<double> MeasureCoreClock(TimeSource& time, const AdditionChain& chain,
                                       const CoreClockOptions& options = {});

// The core clock of each kind, in the order of topology.core_types, measured on a thread pinned
// to the kind's CPU; empty for a kind without a CPU read or where pinning failed. Live only: a
// dump's kinds name CPUs of another machine.
std::vector<std::optional<double>> MeasureCoreClockPerKind(const ProcessorTopology& topology,
                                                           const Machine& machine, TimeSource& time,
                                                           const AdditionChain& chain,
                                                           const CoreClockOptions& options = {});

struct RatedClock {
  // Leaf 16h EAX of the first CPU as the topology decoded it, else the kernel's base_frequency.
  std::optional<uint32_t> base_mhz;
  // The highest rated maximum of the kinds of core.
  std::optional<uint32_t> max_mhz;
  // The kernel's scaling_cur_freq of the first CPU read (live only).
  std::optional<uint32_t> current_mhz;
};

RatedClock RatedClockOf(const ProcessorTopology& topology, const Machine& machine);
