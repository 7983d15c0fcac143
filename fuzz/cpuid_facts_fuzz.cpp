// Fuzzes the CPUID facts over any dump: features, caches, TLBs and topology decode
// whatever the leaves and sub-leaves hold, within the caps on sub-leaves.
// fuzz-links: halvane_core
// fuzz-seeds: tests/data
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cpu/snapshot.h"
#include "cpu/topology.h"
#include "facts/cpuid_facts.h"
#include "platform/cpuid_dump.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    const CpuidState cpu = CpuidStateFromDump(DumpCpuidSource::FromText(input, "fuzz"));
    ReadFeatureNames(cpu);
    for (const CacheFact& cache : ReadCaches(cpu)) {
      if (cache.level < 0 || cache.level > 7) __builtin_trap();
    }
    for (const TlbFact& tlb : ReadTlbs(cpu)) {
      if (tlb.entries <= 0) __builtin_trap();
    }
    const PackageCounts package = ReadPackageCounts(cpu);
    if (package.threads < 1 || (package.cores && *package.cores > package.threads)) __builtin_trap();
  } catch (const DumpError&) {
  }
  return 0;
}
