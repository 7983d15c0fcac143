// Feature names, caches, TLBs and topology decoded from CPUID for the report's facts.
//
// Layouts: Intel's Software Developer's Manual, volume 2, CPUID (leaves 2, 4, 0Bh, 1Fh); AMD's
// CPUID guide, publication 25481 (80000005h, 80000006h, 80000008h, 8000001Dh, 8000001Eh).
#include "report/cpuid_facts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string>

#include "cache/amd_cache.h"
#include "cache/deterministic_caches.h"
#include "cache/intel_descriptor_table.h"
#include "cpu/cpuid.h"
#include "platform/cpuid_source.h"
#include "report/feature_names.h"

namespace {

// Cyrix's leaf 2 and extended leaves follow layouts of its own, which no table here decodes.

// Real processors list a handful of topology levels; a dump or a broken hypervisor may list
// sub-leaves without end.
constexpr uint32_t kMostSubleaves = 16;

CpuidRegisters Cpuid(uint32_t leaf, uint32_t subleaf = 0) {
  return CurrentCpuidSource().Execute(leaf, subleaf);
}

uint32_t Bits(uint32_t value, int low, int width) {
  return (value >> low) & ((width >= 32) ? ~0u : ((1u << width) - 1u));
}

uint32_t MaxStandardLeaf() {
  return Cpuid(0).eax;
}

// Processors without extended leaves answer 80000000h with whatever their highest standard
// leaf holds, so only a value in the extended range counts.
uint32_t MaxExtendedLeaf() {
  uint32_t max = Cpuid(0x80000000).eax;
  return (max & 0xFFFF0000u) == 0x80000000u ? max : 0;
}

bool Has(uint32_t leaf) {
  return leaf >= 0x80000000u ? leaf <= MaxExtendedLeaf() : leaf <= MaxStandardLeaf();
}

uint32_t Register(const CpuidRegisters& r, FeatureRegister reg) {
  switch (reg) {
    case FeatureRegister::Eax:
      return r.eax;
    case FeatureRegister::Ebx:
      return r.ebx;
    case FeatureRegister::Ecx:
      return r.ecx;
    case FeatureRegister::Edx:
      return r.edx;
  }
  return 0;
}

// Leaf 7 reports its highest sub-leaf in sub-leaf 0's EAX.
bool HasSubleaf(uint32_t leaf, uint32_t subleaf) {
  if (!Has(leaf)) return false;
  if (leaf == 7 && subleaf > 0) return subleaf <= Cpuid(7, 0).eax;
  return true;
}

bool IsAmdLike(const std::string& vendor) {
  return vendor == kVendorAmd || vendor == kVendorHygon;
}

// --- Deterministic cache leaves, through the cache page's own decoder ---

CacheType TypeOf(CacheKind kind) {
  switch (kind) {
    case CacheKind::Data:
      return CacheType::Data;
    case CacheKind::Code:
      return CacheType::Instruction;
    case CacheKind::Unified:
      return CacheType::Unified;
  }
  return CacheType::Unified;
}

std::vector<CacheFact> FromGeometry(const std::vector<CacheGeometry>& geometry) {
  std::vector<CacheFact> caches;
  for (const CacheGeometry& g : geometry) {
    CacheFact cache;
    cache.level = static_cast<int>(g.level);
    cache.type = TypeOf(g.kind);
    if (g.size_bytes) {
      cache.size_kb = static_cast<int>(std::min<uint64_t>(*g.size_bytes / 1024, INT32_MAX));
    }
    cache.ways = static_cast<int>(g.ways);
    cache.line_size = static_cast<int>(g.line_bytes);
    cache.fully_associative = g.fully_associative;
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

std::vector<CacheFact> AmdCaches() {
  std::vector<CacheFact> caches;
  if (Has(0x80000005)) {
    CpuidRegisters l1 = Cpuid(0x80000005);
    AddCache(caches, 1, CacheType::Data, Bits(l1.ecx, 24, 8), FromL1Field(Bits(l1.ecx, 16, 8)),
             Bits(l1.ecx, 0, 8));
    AddCache(caches, 1, CacheType::Instruction, Bits(l1.edx, 24, 8),
             FromL1Field(Bits(l1.edx, 16, 8)), Bits(l1.edx, 0, 8));
  }
  if (Has(0x80000006)) {
    CpuidRegisters l2 = Cpuid(0x80000006);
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
  FeatureRegister reg;
  int entries_low;
};

// clang-format off
constexpr std::array<AmdTlbField, 8> kAmdTlbFields{{
  // level  type                      large  register              count at
    {1,     CacheType::Data,          false, FeatureRegister::Ebx, 16},
    {1,     CacheType::Instruction,   false, FeatureRegister::Ebx,  0},
    {1,     CacheType::Data,          true,  FeatureRegister::Eax, 16},
    {1,     CacheType::Instruction,   true,  FeatureRegister::Eax,  0},
    {2,     CacheType::Data,          false, FeatureRegister::Ebx, 16},
    {2,     CacheType::Instruction,   false, FeatureRegister::Ebx,  0},
    {2,     CacheType::Data,          true,  FeatureRegister::Eax, 16},
    {2,     CacheType::Instruction,   true,  FeatureRegister::Eax,  0},
}};
// clang-format on

std::vector<TlbFact> AmdTlbs() {
  std::vector<TlbFact> tlbs;
  for (const AmdTlbField& field : kAmdTlbFields) {
    const uint32_t leaf = field.level == 1 ? 0x80000005 : 0x80000006;
    if (!Has(leaf)) continue;
    const uint32_t reg = Register(Cpuid(leaf), field.reg);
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

// The descriptor bytes of leaf 2: all four registers, AL (the repeat count) excepted; a
// register with bit 31 set holds no descriptors.
std::vector<uint8_t> DescriptorBytes() {
  std::vector<uint8_t> bytes;
  if (!Has(2)) return bytes;
  CpuidRegisters r = Cpuid(2);
  const std::array<uint32_t, 4> registers{r.eax, r.ebx, r.ecx, r.edx};
  for (size_t i = 0; i < registers.size(); ++i) {
    const uint32_t reg = registers[i];
    if (reg & 0x80000000u) continue;
    for (int shift = (i == 0 ? 8 : 0); shift < 32; shift += 8) {
      auto byte = static_cast<uint8_t>(reg >> shift);
      if (byte != 0 && std::find(bytes.begin(), bytes.end(), byte) == bytes.end()) {
        bytes.push_back(byte);
      }
    }
  }
  return bytes;
}

// The number right before `word` in `text` ("4 ways" -> 4), if there is one.
std::optional<int> NumberBefore(std::string_view text, std::string_view word) {
  size_t at = text.find(word);
  if (at == std::string_view::npos) return std::nullopt;
  size_t end = at;
  while (end > 0 && text[end - 1] == ' ') --end;
  size_t begin = end;
  while (begin > 0 && text[begin - 1] >= '0' && text[begin - 1] <= '9') --begin;
  int value = 0;
  if (begin == end || std::from_chars(text.data() + begin, text.data() + end, value).ec != std::errc()) {
    return std::nullopt;
  }
  return value;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// "03 Data TLB, 4K pages, 4 ways, 64 entries" and "50h Code TLB, 4K/4M/2M pages, fully, ...".
std::optional<TlbFact> DescriptorTlb(std::string_view text) {
  if (!Contains(text, " TLB, ")) return std::nullopt;
  TlbFact tlb;
  tlb.level = 1;
  tlb.type = Contains(text, "Code TLB") ? CacheType::Instruction : CacheType::Data;
  size_t from = text.find(" TLB, ") + 6;
  size_t to = text.find(" pages", from);
  if (to == std::string_view::npos) return std::nullopt;
  for (std::string_view pages = text.substr(from, to - from); !pages.empty();) {
    size_t slash = pages.find('/');
    tlb.page_sizes.push_back(pages.substr(0, slash));
    pages = slash == std::string_view::npos ? std::string_view() : pages.substr(slash + 1);
  }
  std::optional<int> entries = NumberBefore(text, " entries");
  if (!entries) return std::nullopt;
  tlb.entries = *entries;
  tlb.fully_associative = Contains(text, "fully");
  tlb.ways = tlb.fully_associative ? entries : NumberBefore(text, " ways");
  return tlb;
}

// "0Ch Data L1 cache, 16 KB, 4 ways, 32 byte lines", "70h Trace L1 cache, 12 KµOPs, 4 ways".
std::optional<CacheFact> DescriptorCache(std::string_view text) {
  size_t at = text.find(" cache, ");
  if (at == std::string_view::npos || text.find(" L", 0) > at) return std::nullopt;
  CacheFact cache;
  std::string_view head = text.substr(0, at);
  size_t level_at = head.rfind(" L");
  if (level_at + 2 >= head.size()) return std::nullopt;
  cache.level = head[level_at + 2] - '0';
  if (Contains(head, "Code and")) {
    cache.type = CacheType::Unified;
  } else if (Contains(head, "Code")) {
    cache.type = CacheType::Instruction;
  } else if (Contains(head, "Data")) {
    cache.type = CacheType::Data;
  } else if (Contains(head, "Trace")) {
    cache.type = CacheType::Trace;
  } else {
    return std::nullopt;
  }
  std::string_view rest = text.substr(at);
  if (cache.type == CacheType::Trace) {
    cache.size_kuops = NumberBefore(rest, " K\xB5");
  } else {
    cache.size_kb = NumberBefore(rest, " KB");
  }
  cache.ways = NumberBefore(rest, " ways");
  cache.line_size = NumberBefore(rest, " byte lines");
  if (!cache.size_kb && !cache.size_kuops) return std::nullopt;
  return cache;
}

template <typename Fact, typename Decode>
std::vector<Fact> FromDescriptors(Decode decode) {
  std::vector<Fact> facts;
  for (uint8_t byte : DescriptorBytes()) {
    const IntelDescriptorRow* row = FindIntelDescriptor(byte);
    if (row == nullptr || row->text.empty()) continue;
    if (std::optional<Fact> fact = decode(row->text)) facts.push_back(*fact);
  }
  return facts;
}

bool ByLevelThenKind(const CacheFact& a, const CacheFact& b) {
  if (a.level != b.level) return a.level < b.level;
  return static_cast<int>(a.type) < static_cast<int>(b.type);
}

// --- Topology ---

// Leaf 0Bh or 1Fh: the SMT level's count is threads per core, the last level's count threads
// per package.
std::optional<Topology> ExtendedTopology(uint32_t leaf, bool hybrid) {
  if (!Has(leaf) || Bits(Cpuid(leaf, 0).ebx, 0, 16) == 0) return std::nullopt;
  std::optional<int> per_core;
  int per_package = 0;
  for (uint32_t subleaf = 0; subleaf < kMostSubleaves; ++subleaf) {
    CpuidRegisters r = Cpuid(leaf, subleaf);
    uint32_t type = Bits(r.ecx, 8, 8);
    if (type == 0) break;
    int count = static_cast<int>(Bits(r.ebx, 0, 16));
    if (type == 1) per_core = count;
    per_package = count;
  }
  if (per_package == 0) return std::nullopt;
  Topology topology;
  topology.threads = per_package;
  if (!hybrid && per_core && *per_core > 0 && per_package % *per_core == 0) {
    topology.cores = per_package / *per_core;
  }
  return topology;
}

bool Hybrid() {
  return HasSubleaf(7, 0) && Bits(Cpuid(7, 0).edx, 15, 1) != 0;
}

bool TopologyExtensions() {
  return Has(0x80000001) && Bits(Cpuid(0x80000001).ecx, 22, 1) != 0;
}

// AMD: 80000008h ECX counts threads per package less one; from Zen (family 17h) on,
// 8000001Eh EBX counts threads per core less one. Earlier families have one thread per core.
std::optional<Topology> AmdTopology(uint32_t leaf1_eax) {
  if (!Has(0x80000008)) return std::nullopt;
  int threads = static_cast<int>(Bits(Cpuid(0x80000008).ecx, 0, 8)) + 1;
  if (threads == 1) return Topology{1, 1};
  int family = static_cast<int>(Bits(leaf1_eax, 8, 4));
  if (family == 0xF) family += static_cast<int>(Bits(leaf1_eax, 20, 8));
  int per_core = 1;
  if (family >= 0x17) {
    if (!TopologyExtensions() || !Has(0x8000001E)) return Topology{std::nullopt, threads};
    per_core = static_cast<int>(Bits(Cpuid(0x8000001E).ebx, 8, 8)) + 1;
  }
  if (threads % per_core != 0) return Topology{std::nullopt, threads};
  return Topology{threads / per_core, threads};
}

}  // namespace

std::string_view CacheTypeName(CacheType type) {
  switch (type) {
    case CacheType::Data:
      return "data";
    case CacheType::Instruction:
      return "instruction";
    case CacheType::Unified:
      return "unified";
    case CacheType::Trace:
      return "trace";
  }
  return "";
}

std::vector<std::string_view> ReadFeatureNames() {
  std::vector<std::string_view> names;
  for (const FeatureRow& row : feature_names::kRows) {
    if (!HasSubleaf(row.leaf, row.subleaf)) continue;
    if (Bits(Register(Cpuid(row.leaf, row.subleaf), row.reg), row.bit, 1)) {
      names.push_back(row.name);
    }
  }
  return names;
}

std::vector<CacheFact> ReadCaches() {
  const std::string vendor = ReadVendorString();
  std::vector<CacheFact> caches;
  if (vendor != kVendorAmd) caches = FromGeometry(ReadIntelDeterministicCaches());
  if (caches.empty() && IsAmdLike(vendor)) caches = FromGeometry(ReadAmdDeterministicCaches());
  if (caches.empty() && vendor != kVendorCyrix) {
    caches = vendor == kVendorIntel ? FromDescriptors<CacheFact>(DescriptorCache) : AmdCaches();
  }
  std::stable_sort(caches.begin(), caches.end(), ByLevelThenKind);
  return caches;
}

std::vector<TlbFact> ReadTlbs() {
  const std::string vendor = ReadVendorString();
  if (vendor == kVendorCyrix) return {};
  return vendor == kVendorIntel ? FromDescriptors<TlbFact>(DescriptorTlb) : AmdTlbs();
}

Topology ReadTopology() {
  const bool hybrid = Hybrid();
  if (std::optional<Topology> t = ExtendedTopology(0x1F, hybrid)) return *t;
  if (std::optional<Topology> t = ExtendedTopology(0x0B, hybrid)) return *t;
  const CpuidRegisters leaf1 = Has(1) ? Cpuid(1) : CpuidRegisters{};
  if (IsAmdLike(ReadVendorString())) {
    if (std::optional<Topology> t = AmdTopology(leaf1.eax)) return *t;
  }
  // Leaf 1 EBX counts logical processors per package when the HTT flag (EDX bit 28) is set;
  // leaf 4 EAX counts cores per package less one.
  const bool htt = Bits(leaf1.edx, 28, 1) != 0;
  const int threads = htt ? std::max(1, static_cast<int>(Bits(leaf1.ebx, 16, 8))) : 1;
  if (Has(4) && Bits(Cpuid(4, 0).eax, 0, 5) != 0) {
    const int cores = static_cast<int>(Bits(Cpuid(4, 0).eax, 26, 6)) + 1;
    // More cores than threads is a contradiction between the leaves: neither count is sure.
    if (cores > threads) return Topology{std::nullopt, threads};
    return Topology{cores, threads};
  }
  // Without leaf 4 a package of two logical processors may be one core with Hyper-Threading
  // or two cores: only one logical processor settles it.
  return threads > 1 ? Topology{std::nullopt, threads} : Topology{1, 1};
}
