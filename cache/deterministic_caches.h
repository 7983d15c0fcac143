// Deterministic cache leaves (4 and 8000001Dh): one geometry per cache, and its line of text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cache/cache_type.h"
#include "cpu/snapshot.h"

inline constexpr uint32_t kIntelCacheLeaf = 4;
inline constexpr uint32_t kAmdCacheLeaf = 0x8000001D;

// A processor lists a handful of caches; a source that never reports the end-of-list type
// (a broken hypervisor, a forged dump) is read no further than this.
inline constexpr uint32_t kMaxCacheSubleaves = 32;

struct CacheGeometry {
  CacheType type = CacheType::Unified;
  uint32_t level = 0;
  uint32_t ways = 0;
  uint32_t partitions = 0;
  uint32_t line_bytes = 0;
  uint64_t sets = 0;
  bool fully_associative = false;
  uint32_t sharing_threads = 0;
  std::optional<uint64_t> size_bytes;  // empty: the geometry cannot describe a real cache
};

// ways x partitions x line x sets in 64 bits; empty when a factor is zero or the product
// passes what any cache could hold.
std::optional<uint64_t> CacheSizeBytes(uint64_t ways, uint64_t partitions, uint64_t line_bytes,
                                       uint64_t sets);

// Every sub-leaf of `leaf` from 0 until the null type or the cap, as the processor
// answered it; sub-leaves of a reserved type are skipped. Does not check that the leaf exists.
std::vector<CacheGeometry> ReadCacheLeaf(const CpuidState& cpu, uint32_t leaf);

// Leaf 4 where the highest standard leaf reaches it; leaf 8000001Dh where the highest
// extended leaf reaches it and leaf 80000001h ECX bit 22 (topology extensions) is set.
std::vector<CacheGeometry> ReadIntelDeterministicCaches(const CpuidState& cpu);
std::vector<CacheGeometry> ReadAmdDeterministicCaches(const CpuidState& cpu);

// The first cache of that level and kind; Unified stands for a cache of any kind.
const CacheGeometry* FindCache(const std::vector<CacheGeometry>& caches, uint32_t level,
                               CacheType kind);

// Size in KB as decimal text; empty for an unknown size.
std::string CacheSizeKbText(const CacheGeometry& cache);

// "Data L1 cache, 48 KB, 12 ways, 64 byte lines, 64 sets, shared by 2 threads".
std::string CacheLineText(const CacheGeometry& cache);
