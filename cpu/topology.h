// Packages, dies, cores and threads of a machine, and its kinds of core, from its snapshots and
// (live) the kernel's view: pure functions of the values read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "cpu/machine.h"

// In the order a report lists them.
enum class CoreKind { kPerformance, kEfficient, kLowPowerEfficient, kGeneral };

// "performance", "efficient", "low-power efficient", "general".
std::string_view CoreKindName(CoreKind kind);

// One kind of core; an unknown value is empty.
struct CoreKindGroup {
  CoreKind type = CoreKind::kGeneral;
  // The core's name ("Raptor Cove", "Zen 5c"); filled by NameCoreKinds (knowledge/core_names.h),
  // empty where no table row knows it.
  std::string_view core;
  std::optional<int> cores;
  std::optional<int> threads;
  // Leaf 16h EBX of a CPU of this kind, else the kernel's cpuinfo_max_freq.
  std::optional<uint32_t> max_mhz;
  // Index into Machine::cpus of one CPU of this kind, to decode its caches from; empty where
  // no CPU of this kind could be read.
  std::optional<size_t> cpu;
};

// The machine's counts. A one-CPU dump is one package, counted as its leaves say.
struct ProcessorTopology {
  std::optional<int> packages;
  std::optional<int> dies;
  std::optional<int> cores;
  std::optional<int> threads;
  std::vector<CoreKindGroup> core_types;
  // Leaf 16h EAX of the first CPU read (Machine::cpus[0]), where it states one.
  std::optional<uint32_t> base_mhz;
};

// A count of the whole machine shared among its packages; unknown where it does not divide.
std::optional<int> PerPackage(const std::optional<int>& count, const std::optional<int>& packages);

// Whether the processor has cores of two kinds, by Intel's flag (leaf 7 EDX bit 15).
bool IsHybrid(const CpuidState& cpu);
// Whether it has cores of several kinds, by AMD's (leaf 80000026h EAX bit 30).
bool IsAmdHeterogeneous(const CpuidState& cpu);

// What one CPU's leaves say of its package, read as the Linux kernel reads them: leaf 1Fh,
// AMD's 80000026h, 0Bh, then the legacy leaves (AMD's 80000008h and 8000001Eh, else leaves 1
// and 4).
struct PackageCounts {
  // One where no leaf lists a die level; unknown where one does, as its counts are threads.
  std::optional<int> dies;
  // Unknown on a hybrid part: its levels count threads of cores of two kinds.
  std::optional<int> cores;
  int threads = 1;
  bool operator==(const PackageCounts&) const = default;
};
PackageCounts ReadPackageCounts(const CpuidState& cpu);

// The kind of core one CPU says it is: leaf 1Ah on hybrid Intel parts (atom cores without a
// level-3 cache of their own are the low-power ones), leaf 80000026h on AMD's; else general.
CoreKind CoreKindOf(const CpuidState& cpu);

// A whole machine counts its CPUs by their x2APIC IDs (live, by the kernel's ids); a one-CPU
// dump is one package of ReadPackageCounts.
ProcessorTopology ComputeTopology(const Machine& machine);
