// AMD leaves 80000005h (L1 caches and TLBs) and 80000006h (L2), into Record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cache/deterministic_caches.h"

void DecodeAmdL1();
void DecodeAmdL2();

// Today's processors use more of the associativity encodings than the period's: L1 fields
// are raw way counts, the 4-bit L2/L3 codes reach 128 ways, and code 9 points to leaf
// 8000001Dh, whose way count `deterministic` gives where it lists that cache. Rewrites the
// five associativity texts that DecodeAmdL1 and DecodeAmdL2 wrote.
void DecodeAmdAssociativityOfToday(const std::vector<CacheGeometry>& deterministic);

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
AmdLargePageTlbs DecodeAmdL2LargePageTlbs();

// Leaf 80000006h EDX bits 31..18 in 512 KB units; where they give nothing (no L3, or code 9),
// the L3 that `deterministic` lists. 0 when neither has one.
int32_t DecodeAmdL3SizeKB(const std::vector<CacheGeometry>& deterministic);
