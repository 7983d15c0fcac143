// Feature names, caches and TLBs decoded from CPUID for the report's facts.
//
// Layouts: Intel's Software Developer's Manual, volume 2, CPUID (leaves 2, 4); AMD's
// CPUID guide, publication 25481 (80000005h, 80000006h, 8000001Dh).
#include "facts/cpuid_facts.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "cache/amd_cache.h"
#include "cache/deterministic_caches.h"
#include "cache/intel_descriptor_table.h"
#include "cache/intel_descriptors.h"
#include "cpu/processor_query.h"
#include "cpu/bits.h"
#include "cpu/topology.h"
#include "facts/feature_names.h"

namespace {

// Cyrix's leaf 2 and extended leaves follow layouts of its own, which no table here decodes.

bool Has(const CpuidState& cpu, uint32_t leaf) {
  return cpu.Reports(leaf);
}

// Leaf 7 reports its highest sub-leaf in sub-leaf 0's EAX.
bool HasSubleaf(const CpuidState& cpu, uint32_t leaf, uint32_t subleaf) {
  if (!Has(cpu, leaf)) return false;
  if (leaf == 7 && subleaf > 0) return subleaf <= cpu.Leaf(7, 0).eax;
  return true;
}

// --- Deterministic cache leaves, through the cache page's own decoder ---

std::vector<CacheFact> FromGeometry(const std::vector<CacheGeometry>& geometry) {
  std::vector<CacheFact> caches;
  for (const CacheGeometry& g : geometry) {
    CacheFact cache;
    cache.level = static_cast<int>(g.level);
    cache.type = g.type;
    if (g.size_bytes) {
      cache.size_kb = static_cast<int>(std::min<uint64_t>(*g.size_bytes / 1024, INT32_MAX));
    }
    cache.ways = static_cast<int>(g.ways);
    cache.line_size = static_cast<int>(g.line_bytes);
    cache.fully_associative = g.fully_associative;
    cache.sharing_threads = static_cast<int>(g.sharing_threads);
    caches.push_back(cache);
  }
  return caches;
}

// --- AMD's 80000005h and 80000006h, as their one decoder gives them ---

struct Ways {
  std::optional<int> count;
  bool full = false;
};

// Disabled, reserved and "see leaf 8000001Dh" give no count.
Ways WaysOf(const Associativity& assoc) {
  switch (assoc.kind) {
    case WaysKind::Counted:
      return {static_cast<int>(assoc.ways)};
    case WaysKind::Fully:
      return {std::nullopt, true};
    case WaysKind::Disabled:
    case WaysKind::SeeCacheLeaf:
    case WaysKind::Reserved:
      return {};
  }
  return {};
}

void AddCache(std::vector<CacheFact>& caches, int level, CacheType kind, const AmdCache& amd) {
  if (amd.size_kb == 0) return;
  const Ways ways = WaysOf(amd.assoc);
  CacheFact cache;
  cache.level = level;
  cache.type = kind;
  cache.size_kb = static_cast<int>(amd.size_kb);
  if (amd.line_size != 0) cache.line_size = static_cast<int>(amd.line_size);
  cache.fully_associative = ways.full;
  cache.ways = ways.count;
  if (ways.full && amd.line_size != 0) {
    cache.ways = static_cast<int>(std::min<uint64_t>(amd.size_kb * 1024ull / amd.line_size, INT32_MAX));
  }
  caches.push_back(cache);
}

std::vector<CacheFact> AmdCaches(const AmdCacheLeaves& amd) {
  std::vector<CacheFact> caches;
  if (amd.l1_reported) {
    AddCache(caches, 1, CacheType::Data, amd.l1_data);
    AddCache(caches, 1, CacheType::Instruction, amd.l1_code);
  }
  if (amd.l2_reported) {
    if (amd.l2.assoc.kind != WaysKind::Disabled) AddCache(caches, 2, CacheType::Unified, amd.l2);
    if (amd.l3.assoc.kind != WaysKind::Disabled) AddCache(caches, 3, CacheType::Unified, amd.l3);
  }
  return caches;
}

// Each TLB of the two leaves: level 1 in 80000005h, level 2 in 80000006h.
struct AmdTlbRow {
  int level;
  CacheType type;
  bool large_pages;  // 2-Mbyte and 4-Mbyte pages; 4-Kbyte otherwise
  AmdTlb AmdCacheLeaves::*tlb;
};

// clang-format off
constexpr std::array<AmdTlbRow, 8> kAmdTlbs{{
  // level  type                     large  TLB
    {1,     CacheType::Data,         false, &AmdCacheLeaves::l1_data_tlb},
    {1,     CacheType::Instruction,  false, &AmdCacheLeaves::l1_code_tlb},
    {1,     CacheType::Data,         true,  &AmdCacheLeaves::l1_data_tlb_large},
    {1,     CacheType::Instruction,  true,  &AmdCacheLeaves::l1_code_tlb_large},
    {2,     CacheType::Data,         false, &AmdCacheLeaves::l2_data_tlb},
    {2,     CacheType::Instruction,  false, &AmdCacheLeaves::l2_code_tlb},
    {2,     CacheType::Data,         true,  &AmdCacheLeaves::l2_data_tlb_large},
    {2,     CacheType::Instruction,  true,  &AmdCacheLeaves::l2_code_tlb_large},
}};
// clang-format on

std::vector<TlbFact> AmdTlbs(const AmdCacheLeaves& amd) {
  std::vector<TlbFact> tlbs;
  for (const AmdTlbRow& row : kAmdTlbs) {
    if (!(row.level == 1 ? amd.l1_reported : amd.l2_reported)) continue;
    const AmdTlb& entry = amd.*row.tlb;
    const Ways ways = WaysOf(entry.assoc);
    if (entry.entries == 0 || (!ways.full && !ways.count)) continue;
    TlbFact tlb;
    tlb.level = row.level;
    tlb.type = row.type;
    tlb.page_sizes = row.large_pages ? std::vector<std::string_view>{"2M", "4M"}
                                     : std::vector<std::string_view>{"4K"};
    tlb.entries = static_cast<int>(entry.entries);
    tlb.fully_associative = ways.full;
    tlb.ways = ways.full ? std::optional<int>(tlb.entries) : ways.count;
    tlbs.push_back(tlb);
  }
  return tlbs;
}

// --- Intel's leaf-2 descriptors, read from the descriptor table's texts ---

std::optional<int> Stated(uint16_t value) {
  return value == kUnstated ? std::nullopt : std::optional<int>(value);
}

std::optional<CacheFact> DescriptorCache(const IntelDescriptorRow& row) {
  if (row.kind != DescriptorKind::Cache || row.text.empty()) return std::nullopt;
  CacheFact cache;
  cache.level = row.level;
  cache.type = row.type;
  if (row.type == CacheType::Trace) {
    cache.size_kuops = static_cast<int>(row.size);
  } else {
    cache.size_kb = static_cast<int>(row.size);
  }
  cache.ways = Stated(row.ways);
  if (row.line != 0) cache.line_size = row.line;
  return cache;
}

std::optional<TlbFact> DescriptorTlb(const IntelDescriptorRow& row) {
  if (row.kind != DescriptorKind::Tlb) return std::nullopt;
  TlbFact tlb;
  tlb.level = row.level;
  tlb.type = row.type;
  for (std::string_view pages = row.pages; !pages.empty();) {
    const size_t slash = pages.find('/');
    tlb.page_sizes.push_back(pages.substr(0, slash));
    pages = slash == std::string_view::npos ? std::string_view() : pages.substr(slash + 1);
  }
  tlb.entries = static_cast<int>(row.size);
  tlb.fully_associative = row.ways == kFully;
  tlb.ways = tlb.fully_associative ? std::optional<int>(tlb.entries) : Stated(row.ways);
  return tlb;
}

// Each descriptor counts once, however often leaf 2 repeats it.
template <typename Fact, typename Decode>
std::vector<Fact> FromDescriptors(const Leaf2Descriptors& leaf2, Decode decode) {
  std::vector<Fact> facts;
  std::vector<uint8_t> seen;
  for (uint8_t byte : ListLeaf2Descriptors(leaf2)) {
    if (std::find(seen.begin(), seen.end(), byte) != seen.end()) continue;
    seen.push_back(byte);
    const IntelDescriptorRow* row = FindIntelDescriptor(byte);
    if (row == nullptr) continue;
    if (std::optional<Fact> fact = decode(*row)) facts.push_back(*fact);
  }
  return facts;
}

// Leaf 4 counts the IDs a cache may serve, not its threads; where that reaches the package's
// threads there is one instance, and anything less says nothing sure (a hypervisor's or a
// vendor's topology leaves may not add up).
void CountSharedByAll(std::vector<CacheFact>& caches, const PackageCounts& package) {
  for (CacheFact& cache : caches) {
    if (cache.sharing_threads && *cache.sharing_threads >= package.threads) cache.instances = 1;
  }
}

// AMD's leaf 8000001Dh counts the threads sharing one instance, so a package holds its threads
// over that (Zen's L3 once per core complex). Where the cores are of several kinds (leaf
// 80000026h EAX bit 30), complexes differ and one CPU's leaf speaks for its own only, unless
// its L3 serves the whole package.
void CountComplexes(std::vector<CacheFact>& caches, const PackageCounts& package,
                    bool heterogeneous) {
  for (CacheFact& cache : caches) {
    if (!cache.sharing_threads || *cache.sharing_threads <= 0) continue;
    if (heterogeneous && cache.level >= 3) {
      if (*cache.sharing_threads >= package.threads) cache.instances = 1;
      continue;
    }
    cache.instances = (package.threads + *cache.sharing_threads - 1) / *cache.sharing_threads;
  }
}

bool ByLevelThenKind(const CacheFact& a, const CacheFact& b) {
  if (a.level != b.level) return a.level < b.level;
  return static_cast<int>(a.type) < static_cast<int>(b.type);
}

}  // namespace

std::vector<std::string_view> ReadFeatureNames(const CpuidState& cpu) {
  std::vector<std::string_view> names;
  for (const FeatureRow& row : feature_names::kRows) {
    if (!HasSubleaf(cpu, row.leaf, row.subleaf)) continue;
    if (Bits(Reg(cpu.Leaf(row.leaf, row.subleaf), row.reg), row.bit, 1)) {
      names.push_back(row.name);
    }
  }
  return names;
}

int ReadAvx10Version(const CpuidState& cpu) {
  if (!HasSubleaf(cpu, 7, 1) || Bits(cpu.Leaf(7, 1).edx, 19, 1) == 0 || !Has(cpu, 0x24)) return 0;
  return static_cast<int>(Bits(cpu.Leaf(0x24, 0).ebx, 0, 8));
}

DeterministicLeaves ReadDeterministicLeaves(const CpuidState& cpu) {
  return {ReadIntelDeterministicCaches(cpu), ReadAmdDeterministicCaches(cpu)};
}

std::vector<CacheFact> ReadCaches(const CpuidState& cpu) {
  return ReadCaches(cpu, DecodeAmdCacheLeaves(cpu), ReadDeterministicLeaves(cpu), DecodeLeaf2(cpu));
}

std::vector<CacheFact> ReadCaches(const CpuidState& cpu, const AmdCacheLeaves& amd,
                                  const DeterministicLeaves& listed,
                                  const Leaf2Descriptors& leaf2) {
  const Vendor vendor = ReadVendor(cpu);
  const PackageCounts package = ReadPackageCounts(cpu);
  std::vector<CacheFact> caches;
  if (vendor != Vendor::kAmd) {
    caches = FromGeometry(listed.leaf4);
    CountSharedByAll(caches, package);
  }
  // Leaf 4 never lists a trace cache (Intel SDM vol. 2A, leaf 04h), and some NetBurst parts
  // list only their L1 there: leaf 2 tells the rest.
  if (!caches.empty() && vendor == Vendor::kIntel) {
    const std::vector<CacheFact> listed = caches;
    for (const CacheFact& cache : FromDescriptors<CacheFact>(leaf2, DescriptorCache)) {
      const bool known = std::any_of(listed.begin(), listed.end(), [&](const CacheFact& other) {
        return other.level == cache.level && other.type == cache.type;
      });
      if (!known) caches.push_back(cache);
    }
  }
  if (caches.empty() && IsAmdLike(vendor)) {
    caches = FromGeometry(listed.amd);
    CountComplexes(caches, package, IsAmdHeterogeneous(cpu));
  }
  if (caches.empty() && vendor != Vendor::kCyrix) {
    caches = vendor == Vendor::kIntel ? FromDescriptors<CacheFact>(leaf2, DescriptorCache)
                                      : AmdCaches(amd);
  }
  std::stable_sort(caches.begin(), caches.end(), ByLevelThenKind);
  return caches;
}

std::vector<TlbFact> ReadTlbs(const CpuidState& cpu) {
  return ReadTlbs(cpu, DecodeAmdCacheLeaves(cpu), DecodeLeaf2(cpu));
}

std::vector<TlbFact> ReadTlbs(const CpuidState& cpu, const AmdCacheLeaves& amd,
                              const Leaf2Descriptors& leaf2) {
  const Vendor vendor = ReadVendor(cpu);
  if (vendor == Vendor::kCyrix) return {};
  return vendor == Vendor::kIntel ? FromDescriptors<TlbFact>(leaf2, DescriptorTlb) : AmdTlbs(amd);
}
