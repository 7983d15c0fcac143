// Timing dependent additions against the monotonic clock, pinned to one CPU of each kind.
#include "clock/core_clock.h"

#include <algorithm>

#include "platform/addition_chain.h"

namespace {

const KernelCpu* KernelCpuOf(const Machine& machine, size_t index) {
  if (!machine.kernel || index >= machine.numbers.size()) return nullptr;
  return machine.kernel->Find(machine.numbers[index]);
}

}  // namespace

void RunAdditionChainOnCore(uint64_t additions) {
  // The sum goes somewhere the compiler must keep.
  volatile uint64_t sink = RunDependentAdditions(additions);
  (void)sink;
}

std::optional<double> MeasureCoreClock(TimeSource& time, const AdditionChain& chain,
                                       const CoreClockOptions& options) {
  const double frequency = static_cast<double>(time.PerformanceFrequency());
  std::optional<double> best;
  for (int run = 0; run < options.runs; ++run) {
    const int64_t start = time.PerformanceCounter();
    chain(options.additions);
    const int64_t ticks = time.PerformanceCounter() - start;
    if (ticks <= 0) continue;
    const double mhz =
        static_cast<double>(options.additions) * frequency / static_cast<double>(ticks) / 1e6;
    best = std::max(best.value_or(0), mhz);
  }
  return best;
}

std::vector<std::optional<double>> MeasureCoreClockPerKind(const ProcessorTopology& topology,
                                                           const Machine& machine, TimeSource& time,
                                                           const AdditionChain& chain,
                                                           const CoreClockOptions& options) {
  std::vector<std::optional<double>> clocks;
  for (const CoreKindGroup& kind : topology.core_types) {
    std::optional<double> mhz;
    if (machine.kernel && kind.cpu && *kind.cpu < machine.numbers.size()) {
      RunPinned(machine.numbers[*kind.cpu], [&] { mhz = MeasureCoreClock(time, chain, options); });
    }
    clocks.push_back(mhz);
  }
  return clocks;
}

RatedClock RatedClockOf(const ProcessorTopology& topology, const Machine& machine) {
  RatedClock clock;
  clock.base_mhz = topology.base_mhz;
  if (!machine.cpus.empty()) {
    if (const KernelCpu* kernel = KernelCpuOf(machine, 0)) {
      if (!clock.base_mhz && kernel->base_khz) clock.base_mhz = *kernel->base_khz / 1000;
      if (kernel->cur_khz) clock.current_mhz = *kernel->cur_khz / 1000;
    }
  }
  for (const CoreKindGroup& kind : topology.core_types) {
    if (kind.max_mhz) clock.max_mhz = std::max(clock.max_mhz.value_or(0), *kind.max_mhz);
  }
  return clock;
}
