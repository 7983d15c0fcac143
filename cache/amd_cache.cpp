// Leaves 80000005h and 80000006h: every bit field as a number, the associativity as a way count
// or what stands in its place.
//
// AMD64 Architecture Programmer's Manual vol. 3 (pub. 24594), appendix E: CPUID Fn8000_0005
// (L1 ways as a count, FFh fully associative) and Fn8000_0006 (the 4-bit L2/L3 associativity
// table, code 9 deferring to Fn8000_001D, L3 size in 512 KB units); the same 4-bit table stands
// in the Linux kernel's arch/x86/kernel/cpu/cacheinfo.c. The period's processors use a subset
// of both encodings with the same meanings.
#include "cache/amd_cache.h"

#include <array>
#include <cstdint>

#include "cpu/bits.h"

namespace {

constexpr uint32_t kL1Leaf = 0x80000005;
constexpr uint32_t kL2Leaf = 0x80000006;
constexpr uint32_t kL3UnitKB = 512;

using L = AmdCacheLeaves;

// A TLB's entry count with its associativity field just above it.
struct TlbField {
  AmdTlb L::*tlb;
  uint32_t leaf;
  Register reg;
  int entries_low, entries_width, assoc_width;
};

// A cache's four fields; the line size is always bits 7..0.
struct CacheField {
  AmdCache L::*cache;
  uint32_t leaf;
  Register reg;
  int size_low, size_width;
  uint32_t size_unit_kb;
  int assoc_low, assoc_width;
  int lines_per_tag_width;  // from bit 8
};

// clang-format off
constexpr std::array<TlbField, 8> kTlbFields{{
//   TLB                      leaf     register       count at  width  code width
    {&L::l1_data_tlb_large,   kL1Leaf, Register::Eax, 16,        8,    8},
    {&L::l1_code_tlb_large,   kL1Leaf, Register::Eax,  0,        8,    8},
    {&L::l1_data_tlb,         kL1Leaf, Register::Ebx, 16,        8,    8},
    {&L::l1_code_tlb,         kL1Leaf, Register::Ebx,  0,        8,    8},
    {&L::l2_data_tlb_large,   kL2Leaf, Register::Eax, 16,       12,    4},
    {&L::l2_code_tlb_large,   kL2Leaf, Register::Eax,  0,       12,    4},
    {&L::l2_data_tlb,         kL2Leaf, Register::Ebx, 16,       12,    4},
    {&L::l2_code_tlb,         kL2Leaf, Register::Ebx,  0,       12,    4},
}};

constexpr std::array<CacheField, 4> kCacheFields{{
//   cache        leaf     register       size at  width  unit KB    code at  width  lines/tag width
    {&L::l1_data, kL1Leaf, Register::Ecx, 24,       8,    1,         16,      8,     8},
    {&L::l1_code, kL1Leaf, Register::Edx, 24,       8,    1,         16,      8,     8},
    {&L::l2,      kL2Leaf, Register::Ecx, 16,      16,    1,         12,      4,     4},
    {&L::l3,      kL2Leaf, Register::Edx, 18,      14,    kL3UnitKB, 12,      4,     4},
}};

// The L1 fields count ways; one row covers every plain count.
struct L1WaysRow {
  uint32_t first, last;
  WaysKind kind;  // Counted: the field is the count
};

constexpr std::array<L1WaysRow, 3> kL1Ways{{
//   codes        kind
    {  0,   0,    WaysKind::Disabled},
    {  1, 254,    WaysKind::Counted},
    {255, 255,    WaysKind::Fully},
}};

// The 4-bit code, one row per code in order.
struct WaysCodeRow {
  uint32_t code;
  Associativity assoc;
};

constexpr std::array<WaysCodeRow, 16> kWaysCodes{{
//   code  associativity
    { 0,   {WaysKind::Disabled,       0}},
    { 1,   {WaysKind::Counted,        1}},
    { 2,   {WaysKind::Counted,        2}},
    { 3,   {WaysKind::Counted,        3}},
    { 4,   {WaysKind::Counted,        4}},
    { 5,   {WaysKind::Counted,        6}},
    { 6,   {WaysKind::Counted,        8}},
    { 7,   {WaysKind::Reserved,       0}},
    { 8,   {WaysKind::Counted,       16}},
    { 9,   {WaysKind::SeeCacheLeaf,   0}},
    {10,   {WaysKind::Counted,       32}},
    {11,   {WaysKind::Counted,       48}},
    {12,   {WaysKind::Counted,       64}},
    {13,   {WaysKind::Counted,       96}},
    {14,   {WaysKind::Counted,      128}},
    {15,   {WaysKind::Fully,          0}},
}};
// clang-format on

constexpr bool L1RangesCoverEveryCodeOnce() {
  uint32_t next = 0;
  for (const L1WaysRow& row : kL1Ways) {
    if (row.first != next || row.last < row.first) return false;
    next = row.last + 1;
  }
  return next == 256;
}
static_assert(L1RangesCoverEveryCodeOnce());

constexpr bool CodesStandAtTheirIndex() {
  for (uint32_t i = 0; i < kWaysCodes.size(); ++i) {
    if (kWaysCodes[i].code != i) return false;
  }
  return true;
}
static_assert(CodesStandAtTheirIndex());

Associativity L1Associativity(uint32_t field) {
  for (const L1WaysRow& row : kL1Ways) {
    if (field < row.first || field > row.last) continue;
    return {row.kind, row.kind == WaysKind::Counted ? field : 0};
  }
  return {WaysKind::Reserved, 0};
}

Associativity AssociativityOfField(uint32_t field, int width) {
  return width == 8 ? L1Associativity(field) : AmdAssociativityOfCode(field);
}

}  // namespace

Associativity AmdAssociativityOfCode(uint32_t code) {
  return code < kWaysCodes.size() ? kWaysCodes[code].assoc : Associativity{WaysKind::Reserved, 0};
}

AmdCacheLeaves DecodeAmdCacheLeaves(const CpuidState& cpu) {
  AmdCacheLeaves leaves;
  leaves.l1_reported = cpu.Reports(kL1Leaf);
  leaves.l2_reported = cpu.Reports(kL2Leaf);
  for (const TlbField& f : kTlbFields) {
    const uint32_t reg = Reg(cpu.Leaf(f.leaf), f.reg);
    AmdTlb& tlb = leaves.*f.tlb;
    tlb.entries = Bits(reg, f.entries_low, f.entries_width);
    tlb.assoc =
        AssociativityOfField(Bits(reg, f.entries_low + f.entries_width, f.assoc_width), f.assoc_width);
  }
  for (const CacheField& f : kCacheFields) {
    const uint32_t reg = Reg(cpu.Leaf(f.leaf), f.reg);
    AmdCache& cache = leaves.*f.cache;
    cache.size_kb = Bits(reg, f.size_low, f.size_width) * f.size_unit_kb;
    cache.assoc = AssociativityOfField(Bits(reg, f.assoc_low, f.assoc_width), f.assoc_width);
    cache.lines_per_tag = Bits(reg, 8, f.lines_per_tag_width);
    cache.line_size = Bits(reg, 0, 8);
  }
  return leaves;
}

Associativity WithCacheLeafWays(Associativity assoc, uint32_t level,
                                const std::vector<CacheGeometry>& deterministic) {
  if (assoc.kind != WaysKind::SeeCacheLeaf) return assoc;
  const CacheGeometry* cache = FindCache(deterministic, level, CacheType::Unified);
  if (cache == nullptr) return assoc;
  if (cache->fully_associative) return {WaysKind::Fully, 0};
  return {WaysKind::Counted, cache->ways};
}

int32_t AmdL3SizeKB(const AmdCacheLeaves& leaves, const std::vector<CacheGeometry>& deterministic) {
  // One instance, as leaf 8000001Dh describes it: 80000006h gives the package's total on some
  // processors (Zen, Zen+) and one complex's share on others (Zen 2 on).
  const CacheGeometry* l3 = FindCache(deterministic, 3, CacheType::Unified);
  if (l3 != nullptr && l3->size_bytes) return static_cast<int32_t>(*l3->size_bytes / 1024);
  // Code 9 with leaf 8000001Dh missing or empty (virtual machines that hide the topology
  // leaves do this) still leaves the size field the processor's own figure.
  if (leaves.l3.assoc.kind == WaysKind::Disabled) return 0;
  return static_cast<int32_t>(leaves.l3.size_kb);  // at most 8191 units of 512 KB
}
