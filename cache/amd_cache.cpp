// Leaves 80000005h and 80000006h: every bit field as decimal text plus the associativity wording.
//
// Today's encodings: AMD64 Architecture Programmer's Manual vol. 3 (pub. 24594), appendix E,
// CPUID Fn8000_0005 (L1 ways as a count, FFh fully associative) and Fn8000_0006 (the 4-bit
// L2/L3 associativity table, code 9 deferring to Fn8000_001D, L3 size in 512 KB units); the
// same 4-bit table stands in the Linux kernel's arch/x86/kernel/cpu/cacheinfo.c.
#include "cache/amd_cache.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cpu/bits.h"
#include "cpu/cpuid.h"

namespace {

using TextField = std::string AmdCacheTexts::*;

struct BitField {
  Register reg;
  int shift;
  int width;
  TextField field;
};

uint32_t Extract(const CpuidRegisters& regs, const BitField& f) {
  return Bits(Reg(regs, f.reg), f.shift, f.width);
}

void StoreDecimal(const CpuidRegisters& regs, std::span<const BitField> fields,
                  AmdCacheTexts& texts) {
  for (const BitField& f : fields) texts.*f.field = std::to_string(Extract(regs, f));
}

// clang-format off
constexpr std::array<BitField, 16> kLeaf80000005Fields{{
    {Register::Eax, 24, 8, &AmdCacheTexts::AmdL1DataTlb2M4MAssoc},
    {Register::Eax, 16, 8, &AmdCacheTexts::AmdL1DataTlb2M4MEntries},
    {Register::Eax,  8, 8, &AmdCacheTexts::AmdL1CodeTlb2M4MAssoc},
    {Register::Eax,  0, 8, &AmdCacheTexts::AmdL1CodeTlb2M4MEntries},
    {Register::Ebx, 24, 8, &AmdCacheTexts::AmdL1DataTlb4KAssoc},
    {Register::Ebx, 16, 8, &AmdCacheTexts::AmdL1DataTlb4KEntries},
    {Register::Ebx,  8, 8, &AmdCacheTexts::AmdL1CodeTlb4KAssoc},
    {Register::Ebx,  0, 8, &AmdCacheTexts::AmdL1CodeTlb4KEntries},
    {Register::Ecx, 24, 8, &AmdCacheTexts::AmdL1DataSize},
    {Register::Ecx, 16, 8, &AmdCacheTexts::AmdL1DataAssoc},
    {Register::Ecx,  8, 8, &AmdCacheTexts::AmdL1DataLinesPerTag},
    {Register::Ecx,  0, 8, &AmdCacheTexts::AmdL1DataLineSize},
    {Register::Edx, 24, 8, &AmdCacheTexts::AmdL1CodeSize},
    {Register::Edx, 16, 8, &AmdCacheTexts::AmdL1CodeAssoc},
    {Register::Edx,  8, 8, &AmdCacheTexts::AmdL1CodeLinesPerTag},
    {Register::Edx,  0, 8, &AmdCacheTexts::AmdL1CodeLineSize},
}};

// EAX (the large-page L2 TLBs) and EDX (the L3) are read for today's processors only, below.
constexpr std::array<BitField, 8> kLeaf80000006Fields{{
    {Register::Ebx, 28,  4, &AmdCacheTexts::AmdL2DataTlbAssoc},
    {Register::Ebx, 16, 12, &AmdCacheTexts::AmdL2DataTlbEntries},
    {Register::Ebx, 12,  4, &AmdCacheTexts::AmdL2CodeTlbAssoc},
    {Register::Ebx,  0, 12, &AmdCacheTexts::AmdL2CodeTlbEntries},
    {Register::Ecx, 16, 16, &AmdCacheTexts::AmdL2Size},
    {Register::Ecx, 12,  4, &AmdCacheTexts::AmdL2Assoc},
    {Register::Ecx,  8,  4, &AmdCacheTexts::AmdL2LinesPerTag},
    {Register::Ecx,  0,  8, &AmdCacheTexts::AmdL2LineSize},
}};
// clang-format on

// A code without a row, or a row whose column holds kUnchanged, leaves the text as it was.
constexpr std::optional<std::string_view> kUnchanged = std::nullopt;

// The L1 caches count their ways directly; only the instruction cache calls 0 "Disabled".
struct L1AssocRow {
  uint32_t code;
  std::optional<std::string_view> data_text;
  std::optional<std::string_view> code_text;
};

// The L2 cache and L2 TLBs use a 4-bit encoding where 6 means 8 ways and 8 means 16.
struct L2AssocRow {
  uint32_t code;
  std::string_view text;
};

// clang-format off
constexpr std::array<L1AssocRow, 6> kL1Assoc{{
//  code  data cache     instruction cache
    {  0, kUnchanged,    "Disabled"},
    {  2, "2-Way",       "2-Way"},
    {  4, "4-Way",       "4-Way"},
    {  6, "6-Way",       "6-Way"},
    {  8, "8-Way",       "8-Way"},
    {255, "Full-Way",    "Full-Way"},
}};

constexpr std::array<L2AssocRow, 7> kL2Assoc{{
    { 0, "L2 Off"},
    { 1, "Direct mapped"},
    { 2, "2-Way"},
    { 4, "4-Way"},
    { 6, "8-Way"},
    { 8, "16-Way"},
    {15, "Full-Way"},
}};

struct L1AssocText {
  BitField code;
  std::optional<std::string_view> L1AssocRow::*column;
};

constexpr std::array<L1AssocText, 2> kL1AssocTexts{{
    {{Register::Ecx, 16, 8, &AmdCacheTexts::AmdL1DataAssocText}, &L1AssocRow::data_text},
    {{Register::Edx, 16, 8, &AmdCacheTexts::AmdL1CodeAssocText}, &L1AssocRow::code_text},
}};

constexpr std::array<BitField, 3> kL2AssocTexts{{
    {Register::Ebx, 28, 4, &AmdCacheTexts::AmdL2DataTlbAssocText},
    {Register::Ebx, 12, 4, &AmdCacheTexts::AmdL2CodeTlbAssocText},
    {Register::Ecx, 12, 4, &AmdCacheTexts::AmdL2AssocText},
}};
// clang-format on

// Today's L1 field is a way count; one row covers every plain count.
struct L1WaysRow {
  uint32_t first, last;
  std::string_view text;  // kWayCount: the count followed by "-Way"
};

constexpr std::string_view kWayCount = "";
constexpr uint32_t kSeeCacheLeaf = 9;

// clang-format off
constexpr std::array<L1WaysRow, 4> kL1WaysOfToday{{
//   codes        text
    {  0,   0,    "Disabled"},
    {  1,   1,    "Direct mapped"},
    {  2, 254,    kWayCount},
    {255, 255,    "Full-Way"},
}};

// Code 7 is reserved; code 9 takes its count from leaf 8000001Dh.
struct WaysCodeRow {
  uint32_t code;
  uint32_t ways;  // kAmdFullyAssociative for code 15; 0 where the code gives no count
  std::string_view text;
};

constexpr std::array<WaysCodeRow, 15> kWaysCodesOfToday{{
//   code  ways                   text
    { 0,   0,                     "Disabled"},
    { 1,   1,                     "Direct mapped"},
    { 2,   2,                     "2-Way"},
    { 3,   3,                     "3-Way"},
    { 4,   4,                     "4-Way"},
    { 5,   6,                     "6-Way"},
    { 6,   8,                     "8-Way"},
    { 8,   16,                    "16-Way"},
    { 9,   0,                     "See leaf 8000001Dh"},
    {10,   32,                    "32-Way"},
    {11,   48,                    "48-Way"},
    {12,   64,                    "64-Way"},
    {13,   96,                    "96-Way"},
    {14,   128,                   "128-Way"},
    {15,   kAmdFullyAssociative,  "Full-Way"},
}};

struct TodayWaysText {
  BitField code;
  uint32_t level;  // the level leaf 8000001Dh describes for code 9; 0: a TLB
};

constexpr std::array<TodayWaysText, 3> kWaysTextsOfToday{{
    {{Register::Ebx, 28, 4, &AmdCacheTexts::AmdL2DataTlbAssocText}, 0},
    {{Register::Ebx, 12, 4, &AmdCacheTexts::AmdL2CodeTlbAssocText}, 0},
    {{Register::Ecx, 12, 4, &AmdCacheTexts::AmdL2AssocText},        2},
}};
// clang-format on

template <typename Row, size_t N>
constexpr bool CodesAreUnique(const std::array<Row, N>& rows) {
  for (size_t i = 0; i < N; ++i) {
    for (size_t j = i + 1; j < N; ++j) {
      if (rows[i].code == rows[j].code) return false;
    }
  }
  return true;
}
static_assert(CodesAreUnique(kL1Assoc) && CodesAreUnique(kL2Assoc) &&
              CodesAreUnique(kWaysCodesOfToday));

constexpr bool L1RangesCoverEveryCodeOnce() {
  uint32_t next = 0;
  for (const L1WaysRow& row : kL1WaysOfToday) {
    if (row.first != next || row.last < row.first) return false;
    next = row.last + 1;
  }
  return next == 256;
}
static_assert(L1RangesCoverEveryCodeOnce());

template <typename Row, size_t N>
const Row* FindCode(const std::array<Row, N>& rows, uint32_t code) {
  auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.code == code; });
  return found == rows.end() ? nullptr : &*found;
}

std::string WaysText(uint32_t ways) {
  return std::to_string(ways) + "-Way";
}

std::string L1WaysTextOfToday(uint32_t code) {
  for (const L1WaysRow& row : kL1WaysOfToday) {
    if (code < row.first || code > row.last) continue;
    return row.text == kWayCount ? WaysText(code) : std::string(row.text);
  }
  return {};
}

// Code 9 names the cache of `level` in leaf 8000001Dh; without that entry its text stays.
std::string WaysCodeText(uint32_t code, uint32_t level,
                         const std::vector<CacheGeometry>& deterministic) {
  if (code == kSeeCacheLeaf && level != 0) {
    if (const CacheGeometry* cache = FindCache(deterministic, level, CacheType::Unified)) {
      return cache->fully_associative ? std::string("Full-Way") : WaysText(cache->ways);
    }
  }
  return AmdWaysCodeText(code);
}

}  // namespace

std::string AmdWaysCodeText(uint32_t code) {
  const WaysCodeRow* row = FindCode(kWaysCodesOfToday, code);
  return row != nullptr ? std::string(row->text) : std::string();
}

uint32_t AmdWaysOfCode(uint32_t code) {
  const WaysCodeRow* row = FindCode(kWaysCodesOfToday, code);
  return row != nullptr ? row->ways : 0;
}

void DecodeAmdAssociativityOfToday(const CpuidState& cpu,
                                   const std::vector<CacheGeometry>& deterministic,
                                   AmdCacheTexts& texts) {
  const CpuidRegisters l1 = ExecuteCpuid(cpu, 0x80000005);
  for (const L1AssocText& t : kL1AssocTexts) {
    texts.*t.code.field = L1WaysTextOfToday(Extract(l1, t.code));
  }
  const CpuidRegisters l2 = ExecuteCpuid(cpu, 0x80000006);
  for (const TodayWaysText& t : kWaysTextsOfToday) {
    texts.*t.code.field = WaysCodeText(Extract(l2, t.code), t.level, deterministic);
  }
}

AmdLargePageTlbs DecodeAmdL2LargePageTlbs(const CpuidState& cpu) {
  const uint32_t eax = ExecuteCpuid(cpu, 0x80000006).eax;
  return {AmdWaysCodeText(Bits(eax, 28, 4)), std::to_string(Bits(eax, 16, 12)),
          AmdWaysCodeText(Bits(eax, 12, 4)), std::to_string(Bits(eax, 0, 12))};
}

int32_t DecodeAmdL3SizeKB(const CpuidState& cpu, const std::vector<CacheGeometry>& deterministic) {
  constexpr int32_t kL3UnitKB = 512;
  // One instance, as leaf 8000001Dh describes it: 80000006h gives the package's total on some
  // processors (Zen, Zen+) and one complex's share on others (Zen 2 on).
  const CacheGeometry* l3 = FindCache(deterministic, 3, CacheType::Unified);
  if (l3 != nullptr && l3->size_bytes) return static_cast<int32_t>(*l3->size_bytes / 1024);
  const uint32_t edx = ExecuteCpuid(cpu, 0x80000006).edx;
  const uint32_t code = Bits(edx, 12, 4);
  const auto units = static_cast<int32_t>(Bits(edx, 18, 14));  // the product fits
  if (code != 0 && code != kSeeCacheLeaf && units != 0) return units * kL3UnitKB;
  // Code 9 with leaf 8000001Dh missing or empty (virtual machines that hide the topology
  // leaves do this): the size field is still the processor's own figure.
  if (code == kSeeCacheLeaf) return units * kL3UnitKB;
  return 0;
}

void DecodeAmdL1(const CpuidState& cpu, AmdCacheTexts& texts) {
  const CpuidRegisters regs = ExecuteCpuid(cpu, 0x80000005);
  StoreDecimal(regs, kLeaf80000005Fields, texts);
  for (const L1AssocText& t : kL1AssocTexts) {
    if (const L1AssocRow* row = FindCode(kL1Assoc, Extract(regs, t.code))) {
      if (const auto& text = row->*t.column) texts.*t.code.field = *text;
    }
  }
}

void DecodeAmdL2(const CpuidState& cpu, AmdCacheTexts& texts) {
  const CpuidRegisters regs = ExecuteCpuid(cpu, 0x80000006);
  StoreDecimal(regs, kLeaf80000006Fields, texts);
  for (const BitField& t : kL2AssocTexts) {
    if (const L2AssocRow* row = FindCode(kL2Assoc, Extract(regs, t))) {
      texts.*t.field = row->text;
    }
  }
}
