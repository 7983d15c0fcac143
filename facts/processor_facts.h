// Everything one activation finds about the processor, as typed values computed once from its
// leaves and the measured clock; the window's pages and the report's facts format these.
#pragma once

#include <cstdint>
#include <string>

#include "clock/clock_details.h"
#include "clock/processor_clock.h"
#include "cpu/cpuid.h"
#include "cpu/snapshot.h"
#include "facts/cache_page.h"
#include "facts/cpuid_facts.h"
#include "knowledge/core_details.h"
#include "knowledge/package.h"
#include "knowledge/period_reach.h"

struct ProcessorFacts {
  CpuidState cpu;
  bool of_today = false;  // beyond the period tables' reach: today's tables answer
  int32_t MaxStandardLeaf = 0;
  std::string InstructionSet;
  std::string Vendor;  // 12 bytes
  std::string Brand;   // 48 bytes, NULs and blanks kept
  Signature signature;
  FeatureFlags flags;
  ExtendedFeatures extended;
  std::string Name;
  std::string Codename;
  std::string Technology;
  std::string SteppingName;
  PackageInfo package;
  CoreDetails core_details;
  DisplaySignature display;  // the family and model as the vendors number them
  CachePageFacts caches;
  // The same processor as numbers and names, for scripts.
  std::vector<CacheFact> cache_facts;
  std::vector<TlbFact> tlb_facts;
  Topology topology;
  std::vector<std::string_view> feature_names;  // as /proc/cpuinfo names them
  int avx10_version = 0;                        // 0: no AVX10
  ProcessorClock clock;
  ClockDetails clock_details;
};

// Pure: the same leaves and the same clock reading give the same facts.
ProcessorFacts ComputeProcessorFacts(const CpuidState& cpu, const ProcessorClock& clock,
                                     char decimal_separator);
