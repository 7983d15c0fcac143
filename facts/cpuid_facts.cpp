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
#include "cpu/cpuid.h"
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

// --- AMD's 80000005h and 80000006h ---

struct Associativity {
  std::optional<int> ways;
  bool full = false;
};

// The 4-bit code of the L2 and L3 caches and TLBs, read through the Cache page's own table.
Associativity FromAmdCode(uint32_t code) {
  const uint32_t ways = AmdWaysOfCode(code);
  if (ways == kAmdFullyAssociative) return {std::nullopt, true};
  if (ways == 0) return {};
  return {static_cast<int>(ways)};
}

// The L1 fields count ways directly; FFh is fully associative.
Associativity FromL1Field(uint32_t field) {
  if (field == 0xFF) return {std::nullopt, true};
  if (field == 0) return {};
  return {static_cast<int>(field)};
}

void AddCache(std::vector<CacheFact>& caches, int level, CacheType kind, uint32_t size_kb,
              Associativity assoc, uint32_t line) {
  if (size_kb == 0) return;
  CacheFact cache;
  cache.level = level;
  cache.type = kind;
  cache.size_kb = static_cast<int>(size_kb);
  if (line != 0) cache.line_size = static_cast<int>(line);
  cache.fully_associative = assoc.full;
  cache.ways = assoc.ways;
  if (assoc.full && line != 0) {
    cache.ways = static_cast<int>(std::min<uint64_t>(size_kb * 1024ull / line, INT32_MAX));
  }
  caches.push_back(cache);
}

std::vector<CacheFact> AmdCaches(const CpuidState& cpu) {
  std::vector<CacheFact> caches;
  if (Has(cpu, 0x80000005)) {
    CpuidRegisters l1 = cpu.Leaf(0x80000005);
    AddCache(caches, 1, CacheType::Data, Bits(l1.ecx, 24, 8), FromL1Field(Bits(l1.ecx, 16, 8)),
             Bits(l1.ecx, 0, 8));
    AddCache(caches, 1, CacheType::Instruction, Bits(l1.edx, 24, 8),
             FromL1Field(Bits(l1.edx, 16, 8)), Bits(l1.edx, 0, 8));
  }
  if (Has(cpu, 0x80000006)) {
    CpuidRegisters l2 = cpu.Leaf(0x80000006);
    if (Bits(l2.ecx, 12, 4) != 0) {
      AddCache(caches, 2, CacheType::Unified, Bits(l2.ecx, 16, 16), FromAmdCode(Bits(l2.ecx, 12, 4)),
               Bits(l2.ecx, 0, 8));
    }
    // EDX counts the L3 in units of 512 KB.
    if (Bits(l2.edx, 12, 4) != 0) {
      AddCache(caches, 3, CacheType::Unified, Bits(l2.edx, 18, 14) * 512,
               FromAmdCode(Bits(l2.edx, 12, 4)), Bits(l2.edx, 0, 8));
    }
  }
  return caches;
}

void AddTlb(std::vector<TlbFact>& tlbs, int level, CacheType kind,
            std::vector<std::string_view> pages, uint32_t entries, Associativity assoc) {
  if (entries == 0 || (!assoc.full && !assoc.ways)) return;
  TlbFact tlb;
  tlb.level = level;
  tlb.type = kind;
  tlb.page_sizes = std::move(pages);
  tlb.entries = static_cast<int>(entries);
  tlb.fully_associative = assoc.full;
  tlb.ways = assoc.full ? std::optional<int>(static_cast<int>(entries)) : assoc.ways;
  tlbs.push_back(tlb);
}

// Each TLB's entry count and associativity in 80000005h (level 1: 8-bit fields, ways counted
// directly) and 80000006h (level 2: 12-bit counts, 4-bit way codes), the associativity field
// just above the count; EBX holds the 4-Kbyte TLBs, EAX the 2-Mbyte/4-Mbyte ones.
struct AmdTlbField {
  int level;
  CacheType type;
  bool large_pages;
  Register reg;
  int entries_low;
};

// clang-format off
constexpr std::array<AmdTlbField, 8> kAmdTlbFields{{
  // level  type                      large  register              count at
    {1,     CacheType::Data,          false, Register::Ebx, 16},
    {1,     CacheType::Instruction,   false, Register::Ebx,  0},
    {1,     CacheType::Data,          true,  Register::Eax, 16},
    {1,     CacheType::Instruction,   true,  Register::Eax,  0},
    {2,     CacheType::Data,          false, Register::Ebx, 16},
    {2,     CacheType::Instruction,   false, Register::Ebx,  0},
    {2,     CacheType::Data,          true,  Register::Eax, 16},
    {2,     CacheType::Instruction,   true,  Register::Eax,  0},
}};
// clang-format on

std::vector<TlbFact> AmdTlbs(const CpuidState& cpu) {
  std::vector<TlbFact> tlbs;
  for (const AmdTlbField& field : kAmdTlbFields) {
    const uint32_t leaf = field.level == 1 ? 0x80000005 : 0x80000006;
    if (!Has(cpu, leaf)) continue;
    const uint32_t reg = Reg(cpu.Leaf(leaf), field.reg);
    const int count_width = field.level == 1 ? 8 : 12;
    const uint32_t entries = Bits(reg, field.entries_low, count_width);
    const int assoc_low = field.entries_low + count_width;
    const Associativity assoc = field.level == 1 ? FromL1Field(Bits(reg, assoc_low, 8))
                                                 : FromAmdCode(Bits(reg, assoc_low, 4));
    std::vector<std::string_view> pages = {"4K"};
    if (field.large_pages) pages = {"2M", "4M"};
    AddTlb(tlbs, field.level, field.type, std::move(pages), entries, assoc);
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
std::vector<Fact> FromDescriptors(const CpuidState& cpu, Decode decode) {
  std::vector<Fact> facts;
  std::vector<uint8_t> seen;
  for (uint8_t byte : ReadLeaf2Descriptors(cpu)) {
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

std::vector<CacheFact> ReadCaches(const CpuidState& cpu) {
  const Vendor vendor = ReadVendor(cpu);
  const PackageCounts package = ReadPackageCounts(cpu);
  std::vector<CacheFact> caches;
  if (vendor != Vendor::kAmd) {
    caches = FromGeometry(ReadIntelDeterministicCaches(cpu));
    CountSharedByAll(caches, package);
  }
  // Leaf 4 never lists a trace cache (Intel SDM vol. 2A, leaf 04h), and some NetBurst parts
  // list only their L1 there: leaf 2 tells the rest.
  if (!caches.empty() && vendor == Vendor::kIntel) {
    const std::vector<CacheFact> listed = caches;
    for (const CacheFact& cache : FromDescriptors<CacheFact>(cpu, DescriptorCache)) {
      const bool known = std::any_of(listed.begin(), listed.end(), [&](const CacheFact& other) {
        return other.level == cache.level && other.type == cache.type;
      });
      if (!known) caches.push_back(cache);
    }
  }
  if (caches.empty() && IsAmdLike(vendor)) {
    caches = FromGeometry(ReadAmdDeterministicCaches(cpu));
    CountComplexes(caches, package, IsAmdHeterogeneous(cpu));
  }
  if (caches.empty() && vendor != Vendor::kCyrix) {
    caches = vendor == Vendor::kIntel ? FromDescriptors<CacheFact>(cpu, DescriptorCache) : AmdCaches(cpu);
  }
  std::stable_sort(caches.begin(), caches.end(), ByLevelThenKind);
  return caches;
}

std::vector<TlbFact> ReadTlbs(const CpuidState& cpu) {
  const Vendor vendor = ReadVendor(cpu);
  if (vendor == Vendor::kCyrix) return {};
  return vendor == Vendor::kIntel ? FromDescriptors<TlbFact>(cpu, DescriptorTlb) : AmdTlbs(cpu);
}
