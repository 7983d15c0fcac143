// Caches, TLBs and feature names as numbers and names, read from one CPU's leaves.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "cache/amd_cache.h"
#include "cache/cache_type.h"
#include "cache/deterministic_caches.h"
#include "cache/intel_descriptors.h"
#include "cpu/snapshot.h"

// The names of every flag of the feature table that the processor sets, in table order.
std::vector<std::string_view> ReadFeatureNames(const CpuidState& cpu);
// AVX10's version, leaf 24h EBX bits 7..0, where leaf 7 sub-leaf 1 says the processor has
// AVX10 and leaf 24h is reported; 0 otherwise.
int ReadAvx10Version(const CpuidState& cpu);

struct CacheFact {
  int level = 0;
  CacheType type = CacheType::Unified;
  std::optional<int> size_kb;     // one instance; a trace cache counts micro-ops instead
  std::optional<int> size_kuops;  // trace caches only
  std::optional<int> ways;        // a fully associative cache has as many ways as lines
  std::optional<int> line_size;   // bytes
  bool fully_associative = false;
  std::optional<int> sharing_threads;  // logical processors sharing one instance, where stated
  std::optional<int> instances;        // in one package, where the leaves say
  std::optional<int64_t> TotalKb() const {
    if (!size_kb || !instances) return std::nullopt;
    return int64_t{*size_kb} * *instances;
  }
  bool operator==(const CacheFact&) const = default;
};

struct TlbFact {
  int level = 0;
  CacheType type = CacheType::Data;
  std::vector<std::string_view> page_sizes;  // "4K", "2M", "4M", "1G"
  int entries = 0;
  std::optional<int> ways;  // as many as entries when fully associative
  bool fully_associative = false;
  bool operator==(const TlbFact&) const = default;
};

// Both deterministic cache leaves as one CPU lists them, each decoded once: the Cache page and
// the caches below read the same lists. Empty where the processor does not report the leaf.
struct DeterministicLeaves {
  std::vector<CacheGeometry> leaf4;
  std::vector<CacheGeometry> amd;  // 8000001Dh
};
DeterministicLeaves ReadDeterministicLeaves(const CpuidState& cpu);

// Leaf 4 (or AMD's 8000001Dh) as `listed` holds them where the processor has them; otherwise
// AMD's 80000005h/80000006h as `amd` holds them, or for Intel the descriptors of `leaf2` the
// descriptor table knows. Empty when none applies (Cyrix, whose leaves follow layouts of their
// own).
std::vector<CacheFact> ReadCaches(const CpuidState& cpu, const AmdCacheLeaves& amd,
                                  const DeterministicLeaves& listed, const Leaf2Descriptors& leaf2);
// AMD's 80000005h/80000006h as `amd` holds them, or the descriptors of `leaf2` the table knows;
// empty for Cyrix.
std::vector<TlbFact> ReadTlbs(const CpuidState& cpu, const AmdCacheLeaves& amd,
                              const Leaf2Descriptors& leaf2);
// The same for a CPU whose cache leaves no one has decoded yet (another CPU of the machine).
std::vector<CacheFact> ReadCaches(const CpuidState& cpu);
std::vector<TlbFact> ReadTlbs(const CpuidState& cpu);
