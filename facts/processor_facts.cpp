// Computing the processor's facts from its leaves and the measured clock.
#include "facts/processor_facts.h"

#include "cpu/bits.h"

#include "knowledge/codename.h"
#include "knowledge/period_reach.h"
#include "knowledge/processor_name.h"
#include "knowledge/stepping_name.h"
#include "knowledge/today_processors.h"
#include "knowledge/technology.h"

namespace {

// The Summary's L3 row names one instance and, where a package holds several, how many.
void CountL3Instances(CachePageFacts& page, const std::vector<CacheFact>& caches) {
  if (page.face != CacheFace::DeterministicList && page.face != CacheFace::ExtendedTable) return;
  for (const CacheFact& cache : caches) {
    if (cache.level == 3 && cache.size_kb && *cache.size_kb == page.L3SizeKB && cache.instances) {
      page.L3Instances = *cache.instances;
    }
  }
}

}  // namespace

ProcessorFacts ComputeProcessorFacts(const CpuidState& cpu, const ProcessorClock& clock,
                                     char decimal_separator) {
  ProcessorFacts facts;
  facts.cpu = cpu;
  facts.of_today = IsProcessorOfToday(cpu);
  facts.MaxStandardLeaf = ReadMaxStandardLeaf(cpu);
  facts.InstructionSet = GetInstructionSet(cpu);
  facts.Vendor = ReadVendorString(cpu);
  facts.Brand = ReadBrandString(cpu);
  facts.signature = ReadSignature(cpu);
  facts.flags = ReadFeatureFlags(cpu);
  facts.extended = ReadExtendedFeatures(cpu);
  facts.Name = GetProcessorName(cpu);
  facts.Codename = GetCodename(cpu);
  if (facts.of_today) facts.known = FindTodayProcessor(cpu)->known;
  facts.Technology = GetTechnology(cpu);
  facts.SteppingName = GetSteppingName(cpu);
  facts.package = FillPackageInfo(cpu);
  facts.core_details = FillCoreDetails(cpu);
  facts.display = ReadDisplaySignature(cpu);
  facts.caches = ComputeCachePage(cpu);
  facts.cache_facts = ReadCaches(cpu);
  facts.tlb_facts = ReadTlbs(cpu);
  facts.feature_names = ReadFeatureNames(cpu);
  facts.avx10_version = ReadAvx10Version(cpu);
  CountL3Instances(facts.caches, facts.cache_facts);
  facts.clock = clock;
  facts.counter = clock;
  facts.clock_details = ComputeClockDetails(cpu, clock, decimal_separator);
  return facts;
}

bool HasInvariantCounter(const CpuidState& cpu) {
  return cpu.Reports(0x80000007) && Bit(cpu.Leaf(0x80000007).edx, 8);
}

void UseCoreClock(ProcessorFacts& facts, char decimal_separator) {
  if (!facts.of_today || !facts.machine.core_mhz || !HasInvariantCounter(facts.cpu)) return;
  facts.clock = ClockReading(*facts.machine.core_mhz, decimal_separator);
  facts.clock_details = ComputeCoreClockDetails(facts.cpu, facts.clock, facts.counter.ClockMHz,
                                                facts.machine.max_mhz, decimal_separator);
}
