// Fuzzes the report's CPUID facts over any dump: features, caches, TLBs and topology decode
// whatever the leaves and sub-leaves hold, within the caps on sub-leaves.
// fuzz-links: halvane_core
// fuzz-seeds: tests/data
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/cpuid_dump.h"
#include "platform/cpuid_source.h"
#include "report/cpuid_facts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    DumpCpuidSource dump = DumpCpuidSource::FromText(input, "fuzz");
    ScopedCpuidSource use(dump);
    ReadFeatureNames();
    for (const CacheFact& cache : ReadCaches()) {
      if (cache.level < 0 || cache.level > 7) __builtin_trap();
    }
    for (const TlbFact& tlb : ReadTlbs()) {
      if (tlb.entries <= 0) __builtin_trap();
    }
    Topology topology = ReadTopology();
    if (topology.cores && topology.threads && *topology.cores > *topology.threads) __builtin_trap();
  } catch (const DumpError&) {
  }
  return 0;
}
