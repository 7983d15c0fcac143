// Counting packages, dies, cores and threads, and sorting CPUs into kinds of core.
//
// Leaves and fields: Intel SDM vol. 2A, CPUID: leaf 1 (EBX 31..24 initial APIC ID, 23..16
// logical processors per package with EDX bit 28), leaf 4 (EAX 31..26 cores per package less
// one; EAX 7..5 cache level), leaf 7 EDX bit 15 (hybrid part), leaves 0Bh and 1Fh (ECX 15..8
// level type: 1 SMT, 2 core, 3 module, 4 tile, 5 die; EAX 4..0 the x2APIC ID shift to the next
// level; EBX 15..0 logical processors at the level; EDX the x2APIC ID), leaf 16h (EBX maximum
// MHz, EAX base MHz), leaf 1Ah (EAX 31..24: 20h Atom, 40h Core). AMD64 APM vol. 3, appendix E:
// 80000001h ECX bit 1 (CmpLegacy) and bit 22 (TopologyExtensions), 80000008h ECX (7..0 threads
// per package less one, 15..12 APIC ID bits for them), 8000001Eh EBX 15..8 (threads per core less
// one), 80000026h (ECX 15..8 level type: 1 core, 2 complex, 3 die, 4 socket; EAX 4..0 shift; EAX
// bit 30 heterogeneous cores; EBX 31..28 core type at the core level: 0 performance, 1 efficient).
// As the Linux kernel does (arch/x86/kernel/cpu/topology_ext.c), AMD's die level is not taken
// for a die in the count: the kernel's die_id there is the socket.
#include "cpu/topology.h"

#include "cpu/processor_query.h"
#include "cpu/frequency_leaf.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

namespace {

constexpr uint32_t kHybridLeaf = 0x1A;
constexpr uint32_t kAmdTopologyLeaf = 0x80000026;
constexpr uint32_t kMostLevels = 8;

enum LevelType : uint32_t { kSmtLevel = 1, kDieLevel = 5, kAmdSocketLevel = 4 };

bool IsAmd(const CpuidState& cpu) {
  return IsAmdLike(ReadVendor(cpu));
}

unsigned CeilLog2(uint32_t n) {
  unsigned bits = 0;
  while (bits < 32 && (uint64_t{1} << bits) < n) ++bits;
  return bits;
}

uint32_t Shifted(uint32_t apic, unsigned shift) {
  return shift >= 32 ? 0 : apic >> shift;
}

bool HasOwnL3(const CpuidState& cpu) {
  for (uint32_t sub = 0; sub < cpu.SubleafCount(4); ++sub) {
    const uint32_t eax = cpu.Leaf(4, sub).eax;
    if ((eax & 0x1F) == 0) break;
    if (((eax >> 5) & 0x7) == 3) return true;
  }
  return false;
}

// Where a CPU sits by its APIC ID, and what its leaves say of its package.
struct ApicLayout {
  uint32_t apic = 0;
  unsigned core_shift = 0;     // APIC ID >> this: the core
  unsigned package_shift = 0;  // ... the package
  std::optional<unsigned> die_shift;
  uint32_t package_threads = 1;
  std::optional<uint32_t> package_cores;
};

struct Level {
  uint32_t type, shift, count;
};

// Sub-leaves of 0Bh, 1Fh or 80000026h up to the first of type 0; empty where the leaf says
// nothing (a hypervisor may list it with zeros).
std::vector<Level> Levels(const CpuidState& cpu, uint32_t leaf) {
  std::vector<Level> levels;
  for (uint32_t sub = 0; sub < kMostLevels; ++sub) {
    const CpuidRegisters r = cpu.Leaf(leaf, sub);
    const uint32_t type = (r.ecx >> 8) & 0xFF;
    if (type == 0) break;
    levels.push_back({type, r.eax & 0x1F, r.ebx & 0xFFFF});
  }
  if (!levels.empty() && levels.back().count == 0) levels.clear();
  return levels;
}

// Leaf 1's bound on the package's APIC IDs (EBX 23..16 with EDX bit 28); 0 where it gives none.
uint32_t AddressableThreads(const CpuidState& cpu) {
  const CpuidRegisters leaf1 = cpu.Leaf(1);
  return (leaf1.edx >> 28 & 1) != 0 ? (leaf1.ebx >> 16) & 0xFF : 0;
}

// The levels' counts are for display only (Intel SDM, leaf 0Bh EBX 15..0), and some are wrong:
// the Zhaoxin KX-7000 claims 96 threads at its die level where leaf 1 addresses 64 and the core
// level holds its 8. The package's count is the widest level's that leaf 1's bound admits.
uint32_t PackageThreads(const CpuidState& cpu, const std::vector<Level>& levels) {
  const uint32_t bound = AddressableThreads(cpu);
  size_t top = levels.size() - 1;
  while (top > 0 && bound != 0 && levels[top].count > bound) --top;
  return std::max<uint32_t>(levels[top].count, 1);
}

std::optional<ApicLayout> LayoutFromLevels(const CpuidState& cpu, uint32_t leaf, bool amd) {
  const std::vector<Level> levels = Levels(cpu, leaf);
  if (levels.empty()) return std::nullopt;
  ApicLayout layout;
  layout.apic = cpu.Leaf(leaf, 0).edx;
  const bool first_is_smt = levels.front().type == kSmtLevel;
  layout.core_shift = first_is_smt ? levels.front().shift : 0;
  layout.package_shift = levels.back().shift;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (amd) {
      if (levels[i].type == kAmdSocketLevel) layout.package_shift = levels[i].shift;
    } else if (levels[i].type == kDieLevel) {
      // A level's shift leads to the level above it, so the die's ID is below the die level's.
      layout.die_shift = i > 0 ? levels[i - 1].shift : 0;
    }
  }
  layout.package_threads = PackageThreads(cpu, levels);
  const uint32_t core_threads = first_is_smt ? std::max<uint32_t>(levels.front().count, 1) : 1;
  layout.package_cores = std::max<uint32_t>(layout.package_threads / core_threads, 1);
  return layout;
}

ApicLayout LegacyLayout(const CpuidState& cpu) {
  const uint32_t logical = std::max<uint32_t>(AddressableThreads(cpu), 1);
  ApicLayout layout;
  layout.apic = cpu.Leaf(1).ebx >> 24;
  // Leaf 1's count bounds the package's APIC IDs, whatever the other leaves claim.
  layout.package_shift = CeilLog2(logical);
  if (IsAmd(cpu)) {
    const uint32_t ext1_ecx = cpu.Leaf(0x80000001).ecx;
    uint32_t threads = (ext1_ecx >> 1 & 1) ? logical : 1;
    unsigned id_bits = CeilLog2(threads);
    if (cpu.Reports(0x80000008)) {
      const uint32_t ecx = cpu.Leaf(0x80000008).ecx;
      threads = (ecx & 0xFF) + 1;
      id_bits = ((ecx >> 12) & 0xF) != 0 ? (ecx >> 12) & 0xF : CeilLog2(threads);
    }
    uint32_t core_threads = 1;
    const bool zen_or_later = ReadDisplaySignature(cpu).family >= 0x17;
    if ((ext1_ecx >> 22 & 1) && cpu.Reports(0x8000001E) && zen_or_later) {
      core_threads = ((cpu.Leaf(0x8000001E).ebx >> 8) & 0xFF) + 1;
    }
    layout.package_shift = std::max(layout.package_shift, id_bits);
    layout.core_shift = std::min(CeilLog2(core_threads), layout.package_shift);
    layout.package_threads = threads;
    layout.package_cores = std::max<uint32_t>(threads / core_threads, 1);
    return layout;
  }
  uint32_t cores = 1;
  if (cpu.Reports(4) && (cpu.Leaf(4).eax & 0x1F) != 0)
    cores = (cpu.Leaf(4).eax >> 26) + 1;
  cores = std::min(cores, logical);
  layout.core_shift = CeilLog2(logical / cores);
  layout.package_threads = logical;
  layout.package_cores = cores;
  return layout;
}

ApicLayout LayoutOf(const CpuidState& cpu) {
  const bool amd = IsAmd(cpu);
  if (cpu.Reports(0x1F)) {
    if (auto layout = LayoutFromLevels(cpu, 0x1F, false)) return *layout;
  }
  if (amd && cpu.Reports(kAmdTopologyLeaf)) {
    if (auto layout = LayoutFromLevels(cpu, kAmdTopologyLeaf, true)) return *layout;
  }
  if (cpu.Reports(0xB)) {
    if (auto layout = LayoutFromLevels(cpu, 0xB, amd)) return *layout;
  }
  return LegacyLayout(cpu);
}

// What the counts read of one CPU's leaves beside its place, decoded once for every path.
struct CpuLeaves {
  CoreKind kind = CoreKind::kGeneral;
  std::optional<FrequencyLeaf> frequency;  // leaf 16h
};

CpuLeaves DecodeCpuLeaves(const CpuidState& cpu) {
  return {CoreKindOf(cpu), ReadFrequencyLeaf(cpu)};
}

std::vector<CpuLeaves> DecodeEachCpu(const Machine& machine) {
  std::vector<CpuLeaves> leaves;
  leaves.reserve(machine.cpus.size());
  for (const CpuidState& cpu : machine.cpus) leaves.push_back(DecodeCpuLeaves(cpu));
  return leaves;
}

// Leaf 16h leaves a frequency it does not state at zero.
std::optional<uint32_t> Stated(const std::optional<FrequencyLeaf>& leaf,
                               uint32_t FrequencyLeaf::*mhz) {
  if (!leaf || (*leaf).*mhz == 0) return std::nullopt;
  return (*leaf).*mhz;
}

// What one CPU adds to the counts: its kind, its core's and package's keys, its rated clock.
struct CpuPlace {
  CoreKind kind = CoreKind::kGeneral;
  std::optional<std::pair<int64_t, int64_t>> core;  // (package, core)
  std::optional<int64_t> package;
  std::optional<std::pair<int64_t, int64_t>> die;
  std::optional<size_t> snapshot;      // index into Machine::cpus
  std::optional<uint32_t> rated_mhz;   // leaf 16h of the CPU, where read
  std::optional<uint32_t> kernel_mhz;  // cpuinfo_max_freq
  bool counted_in_kind = true;
};

ProcessorTopology Tally(const std::vector<CpuPlace>& places, int threads) {
  ProcessorTopology topology;
  topology.threads = threads;
  std::set<int64_t> packages;
  std::set<std::pair<int64_t, int64_t>> dies, cores;
  for (const CpuPlace& place : places) {
    if (place.package) packages.insert(*place.package);
    if (place.die) dies.insert(*place.die);
    if (place.core) cores.insert(*place.core);
  }
  if (!packages.empty()) topology.packages = static_cast<int>(packages.size());
  if (!dies.empty()) topology.dies = static_cast<int>(dies.size());
  if (!cores.empty()) topology.cores = static_cast<int>(cores.size());
  for (CoreKind kind : {CoreKind::kPerformance, CoreKind::kEfficient, CoreKind::kLowPowerEfficient,
                        CoreKind::kGeneral}) {
    CoreKindGroup group;
    group.type = kind;
    std::set<std::pair<int64_t, int64_t>> kind_cores;
    int kind_threads = 0;
    std::optional<uint32_t> kernel_max;
    for (const CpuPlace& place : places) {
      if (!place.counted_in_kind || place.kind != kind) continue;
      ++kind_threads;
      if (place.core) kind_cores.insert(*place.core);
      if (place.snapshot && !group.cpu) {
        group.cpu = place.snapshot;
        group.max_mhz = place.rated_mhz;
      }
      if (place.kernel_mhz) kernel_max = std::max(kernel_max.value_or(0), *place.kernel_mhz);
    }
    if (kind_threads == 0) continue;
    group.threads = kind_threads;
    if (!kind_cores.empty()) group.cores = static_cast<int>(kind_cores.size());
    if (!group.max_mhz) group.max_mhz = kernel_max;
    topology.core_types.push_back(group);
  }
  return topology;
}

ProcessorTopology FromOneCpu(const CpuidState& cpu, const CpuLeaves& leaves) {
  const PackageCounts counts = ReadPackageCounts(cpu);
  const CoreKind kind = leaves.kind;
  ProcessorTopology topology;
  topology.packages = 1;
  topology.dies = counts.dies;
  topology.cores = counts.cores;
  topology.threads = counts.threads;
  CoreKindGroup group;
  group.type = kind;
  group.cpu = 0;
  group.max_mhz = Stated(leaves.frequency, &FrequencyLeaf::max_mhz);
  // On a part with kinds of core, the package's counts do not say how they split.
  if (kind == CoreKind::kGeneral) {
    group.cores = topology.cores;
    group.threads = topology.threads;
  }
  topology.core_types.push_back(group);
  return topology;
}

std::vector<CpuPlace> PlacesFromCpuid(const Machine& machine,
                                      const std::vector<CpuLeaves>& leaves) {
  std::vector<CpuPlace> places;
  places.reserve(machine.cpus.size());
  for (size_t i = 0; i < machine.cpus.size(); ++i) {
    const CpuidState& cpu = machine.cpus[i];
    const ApicLayout layout = LayoutOf(cpu);
    CpuPlace place;
    place.kind = leaves[i].kind;
    place.package = Shifted(layout.apic, layout.package_shift);
    place.core =
        std::pair<int64_t, int64_t>{*place.package, Shifted(layout.apic, layout.core_shift)};
    place.die = std::pair<int64_t, int64_t>{
        *place.package, layout.die_shift ? Shifted(layout.apic, *layout.die_shift) : 0};
    place.snapshot = i;
    place.rated_mhz = Stated(leaves[i].frequency, &FrequencyLeaf::max_mhz);
    places.push_back(place);
  }
  return places;
}

CoreKind FromKernelKind(KernelCoreKind kind, std::optional<CoreKind> only_kind_read) {
  switch (kind) {
    case KernelCoreKind::kCore:
      return CoreKind::kPerformance;
    case KernelCoreKind::kAtom:
      return CoreKind::kEfficient;
    case KernelCoreKind::kUnknown:
      return only_kind_read.value_or(CoreKind::kGeneral);
  }
  return CoreKind::kGeneral;
}

ProcessorTopology FromKernel(const Machine& machine, const std::vector<CpuLeaves>& leaves,
                             const KernelCpuTree& kernel) {
  std::optional<CoreKind> only_kind_read;
  for (const CpuLeaves& cpu : leaves) {
    const CoreKind kind = cpu.kind;
    if (!only_kind_read) only_kind_read = kind;
    if (*only_kind_read != kind) {
      only_kind_read.reset();
      break;
    }
  }
  bool kernel_has_ids = false;
  for (const KernelCpu& cpu : kernel.cpus)
    kernel_has_ids = kernel_has_ids || cpu.package.has_value();
  // Without the kernel's ids the read CPUs' APIC IDs place them.
  const std::vector<CpuPlace> by_cpuid =
      kernel_has_ids ? std::vector<CpuPlace>{} : PlacesFromCpuid(machine, leaves);

  std::vector<CpuPlace> places;
  for (const KernelCpu& cpu : kernel.cpus) {
    CpuPlace place;
    auto read = std::find(machine.numbers.begin(), machine.numbers.end(), cpu.number);
    if (read != machine.numbers.end()) {
      const size_t index = static_cast<size_t>(read - machine.numbers.begin());
      place = kernel_has_ids ? CpuPlace{} : by_cpuid[index];
      place.snapshot = index;
      place.kind = leaves[index].kind;
      place.rated_mhz = Stated(leaves[index].frequency, &FrequencyLeaf::max_mhz);
    } else {
      place.kind = FromKernelKind(cpu.kind, only_kind_read);
      // An offline CPU of a part with kinds of core cannot be told which it is.
      place.counted_in_kind = cpu.online || cpu.kind != KernelCoreKind::kUnknown || only_kind_read;
    }
    if (cpu.max_khz) place.kernel_mhz = *cpu.max_khz / 1000;
    if (kernel_has_ids && cpu.online && cpu.package) {
      place.package = *cpu.package;
      place.die = std::pair<int64_t, int64_t>{*cpu.package, cpu.die.value_or(0)};
      if (cpu.core) place.core = std::pair<int64_t, int64_t>{*cpu.package, *cpu.core};
    }
    places.push_back(place);
  }
  return Tally(places, static_cast<int>(kernel.cpus.size()));
}

}  // namespace

std::string_view CoreKindName(CoreKind kind) {
  switch (kind) {
    case CoreKind::kPerformance:
      return "performance";
    case CoreKind::kEfficient:
      return "efficient";
    case CoreKind::kLowPowerEfficient:
      return "low-power efficient";
    case CoreKind::kGeneral:
      return "general";
  }
  return "general";
}

bool IsAmdHeterogeneous(const CpuidState& cpu) {
  return cpu.Reports(kAmdTopologyLeaf) && (cpu.Leaf(kAmdTopologyLeaf).eax >> 30 & 1) != 0;
}

bool IsHybrid(const CpuidState& cpu) {
  return cpu.Reports(7) && (cpu.Leaf(7).edx >> 15 & 1) != 0;
}

PackageCounts ReadPackageCounts(const CpuidState& cpu) {
  const ApicLayout layout = LayoutOf(cpu);
  PackageCounts counts;
  // Levels count in 16 bits, the legacy leaves in 8: every count fits.
  counts.threads = static_cast<int>(layout.package_threads);
  if (!layout.die_shift) counts.dies = 1;
  if (!IsHybrid(cpu) && layout.package_cores)
    counts.cores = static_cast<int>(*layout.package_cores);
  return counts;
}

std::optional<int> PerPackage(const std::optional<int>& count, const std::optional<int>& packages) {
  if (!count || !packages || *packages <= 0 || *count % *packages != 0) return std::nullopt;
  return *count / *packages;
}

CoreKind CoreKindOf(const CpuidState& cpu) {
  if (IsHybrid(cpu)) {
    switch (cpu.Reports(kHybridLeaf) ? cpu.Leaf(kHybridLeaf).eax >> 24 : 0) {
      case 0x40:
        return CoreKind::kPerformance;
      case 0x20:
        // Meteor Lake's SoC-tile and Lunar Lake's E-cores share no level-3 cache with the
        // P-cores; the E-cores of the compute tile do.
        return HasOwnL3(cpu) ? CoreKind::kEfficient : CoreKind::kLowPowerEfficient;
      default:
        return CoreKind::kGeneral;
    }
  }
  if (IsAmdHeterogeneous(cpu)) {
    switch (cpu.Leaf(kAmdTopologyLeaf).ebx >> 28) {
      case 0:
        return CoreKind::kPerformance;
      case 1:
        return CoreKind::kEfficient;
      default:
        return CoreKind::kGeneral;
    }
  }
  return CoreKind::kGeneral;
}

ProcessorTopology ComputeTopology(const Machine& machine) {
  const bool by_kernel = machine.kernel && !machine.kernel->cpus.empty();
  if (!by_kernel && machine.cpus.empty()) return {};
  ProcessorTopology topology;
  std::vector<CpuLeaves> leaves;
  if (by_kernel || machine.whole) {
    leaves = DecodeEachCpu(machine);
    topology = by_kernel
                   ? FromKernel(machine, leaves, *machine.kernel)
                   : Tally(PlacesFromCpuid(machine, leaves), static_cast<int>(machine.cpus.size()));
  } else {
    // A machine that is not whole is its first CPU alone.
    leaves.push_back(DecodeCpuLeaves(machine.cpus.front()));
    topology = FromOneCpu(machine.cpus.front(), leaves.front());
  }
  if (!leaves.empty()) {
    topology.base_mhz = Stated(leaves.front().frequency, &FrequencyLeaf::base_mhz);
  }
  return topology;
}
