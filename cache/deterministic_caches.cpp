// Deterministic cache leaves (4 and 8000001Dh): one geometry per cache, and its line of text.
//
// Both leaves share one layout (Intel SDM vol. 2A, CPUID leaf 04h; AMD64 APM vol. 3,
// CPUID Fn8000_001D): EAX 4..0 type (0 ends the list, 1 data, 2 code, 3 unified),
// 7..5 level, 9 fully associative, 25..14 threads sharing minus one; EBX 31..22 ways,
// 21..12 partitions, 11..0 line size, each minus one; ECX the sets minus one.
#include "cache/deterministic_caches.h"

#include <array>
#include <string_view>

#include "cpu/bits.h"

namespace {

constexpr uint32_t kNullType = 0;
constexpr uint32_t kAmdFeatureLeaf = 0x80000001;
constexpr uint32_t kTopologyExtensionsBit = 22;  // leaf 80000001h ECX

// Sizes are reported in KB as a 32-bit number and the largest caches shipped hold a few
// hundred MB; a geometry of 4 GiB or more only comes from a corrupt source.
constexpr uint64_t kLargestCacheBytes = uint64_t{4} * 1024 * 1024 * 1024 - 1;

struct KindRow {
  uint32_t type;
  CacheType kind;
  std::string_view text;
};

// clang-format off
constexpr std::array<KindRow, 3> kKinds{{
    {1, CacheType::Data,    "Data"},
    {2, CacheType::Instruction,    "Code"},
    {3, CacheType::Unified, "Code and data"},
}};
// clang-format on

const KindRow* FindKindByType(uint32_t type) {
  for (const KindRow& row : kKinds) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

std::string_view KindText(CacheType kind) {
  for (const KindRow& row : kKinds) {
    if (row.kind == kind) return row.text;
  }
  return {};
}

CacheGeometry GeometryOf(const CpuidRegisters& r, CacheType kind) {
  CacheGeometry cache;
  cache.type = kind;
  cache.level = Bits(r.eax, 5, 3);
  cache.fully_associative = Bits(r.eax, 9, 1) != 0;
  cache.sharing_threads = Bits(r.eax, 14, 12) + 1;
  cache.ways = Bits(r.ebx, 22, 10) + 1;
  cache.partitions = Bits(r.ebx, 12, 10) + 1;
  cache.line_bytes = Bits(r.ebx, 0, 12) + 1;
  cache.sets = uint64_t{r.ecx} + 1;
  cache.size_bytes = CacheSizeBytes(cache.ways, cache.partitions, cache.line_bytes, cache.sets);
  return cache;
}

}  // namespace

std::optional<uint64_t> CacheSizeBytes(uint64_t ways, uint64_t partitions, uint64_t line_bytes,
                                       uint64_t sets) {
  uint64_t size = 1;
  for (uint64_t factor : {ways, partitions, line_bytes, sets}) {
    if (factor == 0 || __builtin_mul_overflow(size, factor, &size)) return std::nullopt;
  }
  if (size > kLargestCacheBytes) return std::nullopt;
  return size;
}

std::vector<CacheGeometry> ReadCacheLeaf(const CpuidState& cpu, uint32_t leaf) {
  std::vector<CacheGeometry> caches;
  for (uint32_t subleaf = 0; subleaf < kMaxCacheSubleaves; ++subleaf) {
    const CpuidRegisters r = cpu.Leaf(leaf, subleaf);
    const uint32_t type = Bits(r.eax, 0, 5);
    if (type == kNullType) break;
    const KindRow* kind = FindKindByType(type);
    if (kind == nullptr || Bits(r.eax, 5, 3) == 0) continue;
    caches.push_back(GeometryOf(r, kind->kind));
  }
  return caches;
}

std::vector<CacheGeometry> ReadIntelDeterministicCaches(const CpuidState& cpu) {
  if (!cpu.Reports(kIntelCacheLeaf)) return {};
  return ReadCacheLeaf(cpu, kIntelCacheLeaf);
}

std::vector<CacheGeometry> ReadAmdDeterministicCaches(const CpuidState& cpu) {
  if (!cpu.Reports(kAmdCacheLeaf)) return {};
  if (!Bit(cpu.Leaf(kAmdFeatureLeaf).ecx, kTopologyExtensionsBit)) return {};
  return ReadCacheLeaf(cpu, kAmdCacheLeaf);
}

const CacheGeometry* FindCache(const std::vector<CacheGeometry>& caches, uint32_t level,
                               CacheType kind) {
  for (const CacheGeometry& cache : caches) {
    if (cache.level == level && (kind == CacheType::Unified || cache.type == kind)) return &cache;
  }
  return nullptr;
}

std::string CacheSizeKbText(const CacheGeometry& cache) {
  return cache.size_bytes ? std::to_string(*cache.size_bytes / 1024) : std::string();
}

std::string CacheLineText(const CacheGeometry& cache) {
  std::string text(KindText(cache.type));
  text += " L" + std::to_string(cache.level) + " cache, ";
  text += cache.size_bytes ? CacheSizeKbText(cache) + " KB" : std::string("size unknown");
  text += cache.fully_associative ? std::string(", fully")
                                  : ", " + std::to_string(cache.ways) + " ways";
  text += ", " + std::to_string(cache.line_bytes) + " byte lines";
  text += ", " + std::to_string(cache.sets) + " sets";
  if (cache.sharing_threads > 1) {
    text += ", shared by up to " + std::to_string(cache.sharing_threads) + " threads";
  }
  return text;
}
