// What the Cache page and the Summary's cache rows show, decided once from one CPU's leaves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cache/amd_cache.h"
#include "cache/deterministic_caches.h"
#include "cache/intel_descriptors.h"
#include "cpu/snapshot.h"
#include "facts/cpuid_facts.h"

// Which face the Cache page turns to the user.
enum class CacheFace {
  DescriptorList,     // Intel's leaf-2 descriptors as seven lines, with the brand row
  CyrixList,          // Cyrix's leaf 2 in the same list, without the brand row
  AmdTable,           // the table of leaves 80000005h and 80000006h
  DeterministicList,  // today: one line per cache of leaf 4, then leaf 2's TLBs
  ExtendedTable,      // today: the AMD table with today's encodings and leaf 8000001Dh
  Unchanged,          // a vendor the page has nothing for
};

struct CachePageFacts {
  CacheFace face = CacheFace::Unchanged;
  bool intel_brand_row = false;  // the brand index row replaces the extended signature
  // Leaf 2, decoded for every processor: the page's slots below, its list of TLBs and the
  // report's descriptor caches and TLBs all read it.
  Leaf2Descriptors leaf2;
  IntelDescriptorInfo descriptors;
  // Leaves 80000005h and 80000006h, decoded for every processor: the report reads them where
  // the page shows another face.
  AmdCacheLeaves amd;
  // Leaf 4 and 8000001Dh, likewise; the report's caches read them whatever the face.
  DeterministicLeaves listed;
  std::vector<CacheGeometry> deterministic;  // leaf 4, or 8000001Dh for the extended table
  std::vector<std::string_view> leaf2_tlbs;  // the deterministic list only

  // The Summary's rows: sizes in KB as text, empty where nothing gives one.
  std::string L1CodeSizeText;
  std::string L1DataSizeText;
  std::string L2SizeText;
  int32_t L3SizeKB = 0;     // one L3 instance; 0: none
  int32_t L3Instances = 0;  // 0 where no leaf says how many share a package
};

// `of_today`: the processor is beyond the period tables' reach (its identity says so).
CachePageFacts ComputeCachePage(const CpuidState& cpu, bool of_today);
