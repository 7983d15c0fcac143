// The machine around the processor the pages describe: packages, dies, cores and threads, each
// kind of core with its caches and clocks, as values computed from every CPU's leaves.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cpu/machine.h"
#include "cpu/topology.h"
#include "facts/cpuid_facts.h"
#include "knowledge/identity.h"

// One kind of core as the topology counts it, with what a CPU of that kind tells.
struct CoreKindFacts : CoreKindGroup {
  std::vector<CacheFact> caches;   // as a CPU of this kind lists them
  std::optional<double> core_mhz;  // measured on a CPU of this kind; live only
};

// The counts of ComputeTopology: a one-CPU dump is one package.
struct MachineFacts {
  std::optional<int> packages;
  std::optional<int> dies;
  std::optional<int> cores;
  std::optional<int> threads;
  std::vector<CoreKindFacts> core_types;
  std::optional<uint32_t> base_mhz;  // leaf 16h EAX, else the kernel's base_frequency
  std::optional<uint32_t> max_mhz;   // the highest rated maximum of the kinds
  std::optional<double> core_mhz;    // the fastest kind as measured; live only

  // "8P+12E" for two or more kinds, else the plain count; empty when a count is unknown.
  std::string CoresText() const;
};

// "Raptor Cove, 8 cores, 16 threads, up to 5800 MHz, L1d 48 KB, L1i 32 KB, L2 2048 KB": what
// is known of one kind of core, for the text report and the Summary's hint alike.
std::string CoreKindText(const CoreKindFacts& kind);
// "2 packages, 192 cores, 384 threads": the counts that are known.
std::string MachineCountsText(const MachineFacts& machine);
// "123", "3581.83": two decimals at most, a point whatever the locale; as scripts read numbers.
std::string PointDecimalText(double value);
// The same with " MHz" after it.
std::string MhzText(double mhz);

// Pure: the machine's snapshots (and, live, the kernel's view) with the clocks measured on each
// kind of core, in the order of ComputeTopology's kinds; empty clocks for a dump. `identity` is
// the processor's as the activation decided it; it names the kinds' cores.
MachineFacts ComputeMachineFacts(const Machine& machine, const ProcessorIdentity& identity,
                                 std::span<const std::optional<double>> core_clocks);
