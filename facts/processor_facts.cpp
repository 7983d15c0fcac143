// Computing the processor's facts from its leaves and the measured clock.
#include "facts/processor_facts.h"

#include "cpu/bits.h"

namespace {

// The period pages' mark for a name a table that covers the processor does not know.
constexpr std::string_view kUnnamedShown = "??";

std::string Shown(const TableName& name) {
  return std::string(name.value_or(kUnnamedShown));
}

// A period row's text is the whole designation and an unlisted stepping shows its number; today's
// tables name the stepping after its number ("7 (B0)"), so naming one never changes how it reads.
std::string SteppingShown(const ProcessorIdentity& identity, int32_t stepping) {
  const std::string number = std::to_string(stepping);
  if (identity.of_today) {
    const std::string_view name = identity.stepping.value_or("");
    return name.empty() ? number : number + " (" + std::string(name) + ")";
  }
  return identity.stepping ? std::string(*identity.stepping) : number;
}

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

ProcessorFacts ComputeProcessorFacts(const CpuidState& cpu, const ProcessorClock& clock) {
  ProcessorFacts facts;
  facts.cpu = cpu;
  facts.identity = Identify(cpu);
  facts.MaxStandardLeaf = ReadMaxStandardLeaf(cpu);
  facts.Vendor = facts.identity.vendor;
  facts.signature = facts.identity.signature;
  facts.flags = ReadFeatureFlags(cpu);
  facts.extended = ReadExtendedFeatures(cpu);
  facts.InstructionSet = GetInstructionSet(facts.flags, facts.extended);
  facts.Name = Shown(facts.identity.name);
  facts.Codename = Shown(facts.identity.codename);
  facts.Technology = Shown(facts.identity.technology);
  facts.SteppingName = SteppingShown(facts.identity, facts.signature.Stepping);
  facts.display = ReadDisplaySignature(cpu);
  facts.caches = ComputeCachePage(cpu, facts.identity.of_today);
  facts.cache_facts = ReadCaches(cpu, facts.caches.amd, facts.caches.listed, facts.caches.leaf2);
  facts.tlb_facts = ReadTlbs(cpu, facts.caches.amd, facts.caches.leaf2);
  facts.feature_names = ReadFeatureNames(cpu);
  facts.avx10_version = ReadAvx10Version(cpu);
  CountL3Instances(facts.caches, facts.cache_facts);
  facts.clock = clock;
  facts.counter = clock;
  facts.clock_details = ComputeClockDetails(facts.identity, ReadRatedFrequencyLeaf(cpu), clock);
  return facts;
}

bool HasInvariantCounter(const CpuidState& cpu) {
  return cpu.Reports(0x80000007) && Bit(cpu.Leaf(0x80000007).edx, 8);
}

void UseCoreClock(ProcessorFacts& facts) {
  if (!facts.identity.of_today || !facts.machine.core_mhz || !HasInvariantCounter(facts.cpu)) return;
  facts.clock = ProcessorClock{*facts.machine.core_mhz, std::nullopt};
  // The counter's details hold leaf 16h as it was decoded for them.
  facts.clock_details =
      ComputeCoreClockDetails(facts.identity, facts.clock_details.rated_leaf, facts.clock,
                              facts.counter.ClockMHz, facts.machine.max_mhz);
}
