// Cost of decoding one recorded processor end to end: every fact the window and the report show,
// from its leaves and a given clock reading.
#include <benchmark/benchmark.h>

#include <string>

#include "cpu/snapshot.h"
#include "facts/processor_facts.h"
#include "platform/cpuid_dump.h"

namespace {

void BM_DecodeRecordedProcessor(benchmark::State& state, const char* dump) {
  const CpuidState cpu =
      CpuidStateFromDump(DumpCpuidSource::FromFile(std::string(HALVANE_DATA_DIR) + "/" + dump));
  for (auto _ : state) {
    ProcessorFacts facts = ComputeProcessorFacts(cpu, ProcessorClock{3000, std::nullopt});
    benchmark::DoNotOptimize(facts);
  }
}

BENCHMARK_CAPTURE(BM_DecodeRecordedProcessor, pentium_4_northwood,
                  "intel/pentium-4-1.60-northwood.txt")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DecodeRecordedProcessor, athlon_xp_thoroughbred,
                  "amd/athlon-xp-2200-thoroughbred-a.txt")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DecodeRecordedProcessor, core_i9_14900k_raptor_lake,
                  "intel-modern/core-i9-14900k-raptor-lake.txt")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
