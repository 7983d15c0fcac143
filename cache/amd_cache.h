// AMD leaves 80000005h (L1 caches and TLBs) and 80000006h (L2).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cache/deterministic_caches.h"
#include "cpu/snapshot.h"

// Leaves 80000005h and 80000006h as the Cache page words them: every field as decimal text,
// the associativity as words.
struct AmdCacheTexts {
  std::string AmdL1DataTlb2M4MAssoc;
  std::string AmdL1DataTlb2M4MEntries;
  std::string AmdL1CodeTlb2M4MAssoc;
  std::string AmdL1CodeTlb2M4MEntries;
  std::string AmdL1DataTlb4KAssoc;
  std::string AmdL1DataTlb4KEntries;
  std::string AmdL1CodeTlb4KAssoc;
  std::string AmdL1CodeTlb4KEntries;
  std::string AmdL1DataSize;
  std::string AmdL1DataAssoc;
  std::string AmdL1DataLinesPerTag;
  std::string AmdL1DataLineSize;
  std::string AmdL1CodeSize;
  std::string AmdL1CodeAssoc;
  std::string AmdL1CodeLinesPerTag;
  std::string AmdL1CodeLineSize;
  std::string AmdL1DataAssocText;
  std::string AmdL1CodeAssocText;
  std::string AmdL2DataTlbAssoc;
  std::string AmdL2DataTlbEntries;
  std::string AmdL2CodeTlbAssoc;
  std::string AmdL2CodeTlbEntries;
  std::string AmdL2Size;
  std::string AmdL2Assoc;
  std::string AmdL2LinesPerTag;
  std::string AmdL2LineSize;
  std::string AmdL2DataTlbAssocText;
  std::string AmdL2CodeTlbAssocText;
  std::string AmdL2AssocText;
};

void DecodeAmdL1(const CpuidState& cpu, AmdCacheTexts& texts);
void DecodeAmdL2(const CpuidState& cpu, AmdCacheTexts& texts);

// Today's processors use more of the associativity encodings than the period's: L1 fields
// are raw way counts, the 4-bit L2/L3 codes reach 128 ways, and code 9 points to leaf
// 8000001Dh, whose way count `deterministic` gives where it lists that cache. Rewrites the
// five associativity texts that DecodeAmdL1 and DecodeAmdL2 wrote.
void DecodeAmdAssociativityOfToday(const CpuidState& cpu,
                                   const std::vector<CacheGeometry>& deterministic,
                                   AmdCacheTexts& texts);

// The 4-bit L2/L3 associativity code as today's text; empty for a reserved code.
std::string AmdWaysCodeText(uint32_t code);

// The same code's way count: kAmdFullyAssociative for code 15; 0 for disabled, reserved and
// code 9 (leaf 8000001Dh holds the count then).
inline constexpr uint32_t kAmdFullyAssociative = UINT32_MAX;
uint32_t AmdWaysOfCode(uint32_t code);

// Leaf 80000006h EAX: the L2 TLBs for 2-Mbyte and 4-Mbyte pages.
struct AmdLargePageTlbs {
  std::string data_assoc_text;
  std::string data_entries;
  std::string code_assoc_text;
  std::string code_entries;
};
AmdLargePageTlbs DecodeAmdL2LargePageTlbs(const CpuidState& cpu);

// One L3 instance: the L3 that `deterministic` (leaf 8000001Dh) lists; without it, leaf 80000006h
// EDX bits 31..18 in 512 KB units. 0 when neither has one.
int32_t DecodeAmdL3SizeKB(const CpuidState& cpu, const std::vector<CacheGeometry>& deterministic);
