// The one rule that says whether the period tables may name a processor, and the
// display signature today's tables are keyed on.
#pragma once

#include <cstdint>
#include <string_view>

#include "cpu/snapshot.h"

// The signature as the vendors print it: the extended family added when the base
// family is 15, the extended model in front of the model when the base family is 6 or 15.
struct DisplaySignature {
  int base_family = 0;      // leaf 1 EAX bits 11..8
  int extended_family = 0;  // bits 27..20
  int extended_model = 0;   // bits 19..16
  int family = 0;           // display family
  int model = 0;            // display model
  int stepping = 0;         // bits 3..0
};

DisplaySignature DecodeDisplaySignature(uint32_t leaf1_eax);

// True for a processor made after the period tables: Core Duo and later Intel, K8 from
// revision F and every later AMD family, Nano and Zhaoxin, every Hygon. The period tables
// give such a processor no value at all.
bool IsOfToday(std::string_view vendor, uint32_t leaf1_eax);

// Both read afresh from the current CPUID source (vendor from leaf 0, signature from leaf 1).
DisplaySignature ReadDisplaySignature(const CpuidState& cpu);
bool IsProcessorOfToday(const CpuidState& cpu);
