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

struct ProcessorTopology {
  std::optional<int> packages;
  std::optional<int> dies;
  std::optional<int> cores;
  std::optional<int> threads;
  std::vector<CoreKindGroup> core_types;
};

// The kind of core one CPU says it is: leaf 1Ah on hybrid Intel parts (atom cores without a
// level-3 cache of their own are the low-power ones), leaf 80000026h on AMD's; else general.
CoreKind CoreKindOf(const CpuidState& cpu);

// A whole machine counts its CPUs by their x2APIC IDs (live, by the kernel's ids); a one-CPU
// dump gives what its leaves say per package and leaves packages and dies unknown.
ProcessorTopology ComputeTopology(const Machine& machine);
