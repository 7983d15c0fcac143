// AMD leaves 80000005h (L1 caches and TLBs) and 80000006h (L2, L3, L2 TLBs), decoded as numbers.
#pragma once

#include <cstdint>
#include <vector>

#include "cache/deterministic_caches.h"
#include "cpu/snapshot.h"

enum class WaysKind {
  Counted,       // `ways` holds the count; 1 is direct mapped
  Fully,         // fully associative
  Disabled,      // the cache or TLB is off or absent
  SeeCacheLeaf,  // code 9 of the 4-bit encoding: leaf 8000001Dh holds the count
  Reserved,      // a code the encoding leaves unassigned
};

struct Associativity {
  WaysKind kind = WaysKind::Disabled;
  uint32_t ways = 0;  // Counted only
  bool operator==(const Associativity&) const = default;
};

struct AmdTlb {
  uint32_t entries = 0;
  Associativity assoc;
  bool operator==(const AmdTlb&) const = default;
};

struct AmdCache {
  uint32_t size_kb = 0;
  Associativity assoc;
  uint32_t lines_per_tag = 0;
  uint32_t line_size = 0;  // bytes
  bool operator==(const AmdCache&) const = default;
};

// Every field of both leaves. A leaf the processor does not report reads as zeros, as the
// Cache page has always shown it; `l1_reported` and `l2_reported` say whether to trust it.
struct AmdCacheLeaves {
  bool l1_reported = false;  // 80000005h
  bool l2_reported = false;  // 80000006h
  AmdTlb l1_data_tlb_large;  // 2-Mbyte and 4-Mbyte pages
  AmdTlb l1_code_tlb_large;
  AmdTlb l1_data_tlb;  // 4-Kbyte pages
  AmdTlb l1_code_tlb;
  AmdCache l1_data;
  AmdCache l1_code;
  AmdTlb l2_data_tlb_large;
  AmdTlb l2_code_tlb_large;
  AmdTlb l2_data_tlb;
  AmdTlb l2_code_tlb;
  AmdCache l2;
  AmdCache l3;  // one figure for the package on some processors, one complex's on others
  bool operator==(const AmdCacheLeaves&) const = default;
};

// Today's encodings, which take in the period's: the L1 fields count ways (FFh: fully
// associative), the L2/L3 fields hold a 4-bit code.
AmdCacheLeaves DecodeAmdCacheLeaves(const CpuidState& cpu);

// The 4-bit L2/L3 code's meaning.
Associativity AmdAssociativityOfCode(uint32_t code);

// Code 9 of the cache at `level`, as leaf 8000001Dh (`deterministic`) lists it; any other
// associativity, or one the list lacks, as it is.
Associativity WithCacheLeafWays(Associativity assoc, uint32_t level,
                                const std::vector<CacheGeometry>& deterministic);

// One L3 instance: the L3 that `deterministic` (leaf 8000001Dh) lists; without it, the size
// 80000006h gives. 0 when neither has one.
int32_t AmdL3SizeKB(const AmdCacheLeaves& leaves, const std::vector<CacheGeometry>& deterministic);
