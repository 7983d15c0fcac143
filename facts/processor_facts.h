// Everything one activation finds about the processor, as typed values computed once from its
// leaves and the measured clock; the window's pages and the report's facts format these.
#pragma once

#include <cstdint>
#include <string>

#include "clock/clock_details.h"
#include "clock/processor_clock.h"
#include "cpu/processor_query.h"
#include "cpu/snapshot.h"
#include "facts/cache_page.h"
#include "facts/cpuid_facts.h"
#include "facts/machine_facts.h"
#include "knowledge/identity.h"

struct ProcessorFacts {
  CpuidState cpu;
  ProcessorIdentity identity;
  int32_t MaxStandardLeaf = 0;
  std::string InstructionSet;
  std::string Vendor;  // 12 bytes; the brand string is the identity's
  Signature signature;
  FeatureFlags flags;
  ExtendedFeatures extended;
  // The Summary's texts of the identity, as the pages write them.
  std::string Name;
  std::string Codename;
  std::string Technology;
  std::string SteppingName;
  DisplaySignature display;  // the family and model as the vendors number them
  CachePageFacts caches;
  // The same processor as numbers and names, for scripts.
  std::vector<CacheFact> cache_facts;
  std::vector<TlbFact> tlb_facts;
  std::vector<std::string_view> feature_names;  // as /proc/cpuinfo names them
  int avx10_version = 0;                        // 0: no AVX10
  // What the pages show as the processor's clock: the counter's rate, or for today's processors
  // read live, the clock their cores run at (UseCoreClock).
  ProcessorClock clock;
  ClockDetails clock_details;
  // The time-stamp counter's rate as measured.
  ProcessorClock counter;
  // The machine around it: every CPU's count and kind, from the machine's snapshots.
  MachineFacts machine;
};

// Pure: the same leaves and the same clock reading give the same facts.
ProcessorFacts ComputeProcessorFacts(const CpuidState& cpu, const ProcessorClock& clock);

// Whether the time-stamp counter ticks at a fixed rate whatever the cores do (80000007h EDX
// bit 8), so that it tells nothing of the clock they run at.
bool HasInvariantCounter(const CpuidState& cpu);

// A processor of today with an invariant counter whose cores' clock was measured (facts.machine
// filled, this machine only) shows that clock, with the details it implies; any other keeps
// the counter's rate, as period processors always have.
void UseCoreClock(ProcessorFacts& facts);
