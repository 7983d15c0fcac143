// Fuzzes the dump reader: the capped chunk-by-chunk gathering, held against a plain whole-text
// check, then the parser on the whole input, then today's cache and clock decoders on what it read;
// then the whole-machine reader in both layouts, held against the one-CPU reader, and the topology
// and rated clocks counted from what it read.
// fuzz-links: halvane_core
// fuzz-seeds: tests/data
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "cache/deterministic_caches.h"
#include "cpu/snapshot.h"
#include "facts/processor_facts.h"
#include "clock/core_clock.h"
#include "cpu/machine.h"
#include "cpu/topology.h"
#include "knowledge/core_names.h"
#include "platform/bounded_file.h"
#include "platform/cpuid_dump.h"

namespace {

// Small caps, so that inputs the size of the seeds (up to about 4 KB) cross them often.
constexpr TextLimits kLimits{2 * 1024, 128, std::chrono::milliseconds(0)};

bool WithinLimits(std::string_view text) {
  if (text.size() > kLimits.max_bytes) return false;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kLimits.max_line_bytes) return false;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return true;
}

// A dump may hold any register values: every decoder that reads sub-leaves, multiplies
// geometries or divides by a stated frequency must stay within bounds.
void RunDecoders(const DumpCpuidSource& dump) {
  const CpuidState cpu = CpuidStateFromDump(dump);
  for (uint32_t leaf : {kIntelCacheLeaf, kAmdCacheLeaf}) {
    const std::vector<CacheGeometry> caches = ReadCacheLeaf(cpu, leaf);
    if (caches.size() > kMaxCacheSubleaves) __builtin_trap();
    for (const CacheGeometry& cache : caches) {
      if (cache.size_bytes && *cache.size_bytes == 0) __builtin_trap();
      (void)CacheLineText(cache);
    }
  }
  // Everything the window and the report compute from one CPU's leaves.
  const ProcessorFacts facts = ComputeProcessorFacts(cpu, ProcessorClock{3000, std::nullopt});
  if (facts.caches.L3SizeKB < 0) __builtin_trap();
}

// Every CPU the whole-machine reader keeps has lines within bounds and reads back line for line
// once written; the counts hold together.
void RunMachine(std::string_view input) {
  std::vector<DumpedCpu> cpus;
  try {
    cpus = ParseMachineDump(input, "fuzz");
  } catch (const DumpError&) {
    return;
  }
  if (cpus.empty()) __builtin_trap();
  for (const DumpedCpu& cpu : cpus) {
    if (cpu.leaves.empty()) __builtin_trap();
    for (const DumpedLeaf& line : cpu.leaves) {
      if (line.subleaf > kHighestDumpSubleaf) __builtin_trap();
    }
  }
  // Written out and read back, every CPU answers as before.
  const std::vector<DumpedCpu> again = ParseMachineDump(DumpText(cpus, "# fuzz"), "again");
  if (again.size() != cpus.size()) __builtin_trap();
  for (size_t i = 0; i < cpus.size(); ++i) {
    if (again[i].number != cpus[i].number || again[i].leaves.size() != cpus[i].leaves.size()) {
      __builtin_trap();
    }
    for (size_t j = 0; j < cpus[i].leaves.size(); ++j) {
      const DumpedLeaf& a = cpus[i].leaves[j];
      const DumpedLeaf& b = again[i].leaves[j];
      if (a.leaf != b.leaf || a.subleaf != b.subleaf || a.registers != b.registers) {
        __builtin_trap();
      }
    }
  }

  const Machine machine = MachineFromDump(cpus);
  const ProcessorTopology topology =
      NameCoreKinds(ComputeTopology(machine), machine, Identify(machine.cpus.front()));
  if (!topology.threads || *topology.threads < 1) __builtin_trap();
  if (machine.whole && *topology.threads != static_cast<int>(cpus.size())) __builtin_trap();
  if (topology.cores && topology.packages && *topology.packages > *topology.cores) __builtin_trap();
  int kind_threads = 0;
  for (const CoreKindGroup& kind : topology.core_types) {
    if (!kind.cpu || *kind.cpu >= machine.cpus.size()) __builtin_trap();
    kind_threads += kind.threads.value_or(0);
  }
  if (kind_threads > *topology.threads) __builtin_trap();
  (void)RatedClockOf(topology, machine);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  // Chunk boundaries fall at varied places without taking bytes from the text.
  size_t chunk = size % 97 + 1;
  BoundedText bounded(kLimits, "fuzz", "dump");
  std::string text;
  bool accepted = true;
  try {
    for (size_t at = 0; at < input.size(); at += chunk) bounded.Append(input.substr(at, chunk));
    text = std::move(bounded).Finish();
  } catch (const TextFileError&) {
    accepted = false;
  }
  if (accepted != WithinLimits(input) || (accepted && text != input)) __builtin_trap();

  try {
    DumpCpuidSource dump = DumpCpuidSource::FromText(input, "fuzz");
    if (dump.Cpu().leaves.empty()) __builtin_trap();
    // Each recorded pair answers its first recording.
    for (auto line = dump.Cpu().leaves.rbegin(); line != dump.Cpu().leaves.rend(); ++line) {
      const CpuidRegisters answer = dump.Execute(line->leaf, line->subleaf);
      bool first = true;
      for (auto earlier = std::next(line); earlier != dump.Cpu().leaves.rend(); ++earlier) {
        first = first && !(earlier->leaf == line->leaf && earlier->subleaf == line->subleaf);
      }
      if (first && answer != line->registers) __builtin_trap();
    }
    RunDecoders(dump);
  } catch (const DumpError&) {
  }
  RunMachine(input);
  return 0;
}
