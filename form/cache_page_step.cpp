// The Cache page step: descriptor list or cache and TLB table, and the Summary cache rows.
#include "form/cache_page_step.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "form/control_names.h"
#include "form/form_state.h"

namespace {

using L = AmdCacheLeaves;

// The period's table named fewer associativities than the leaves can hold, each column its own
// set; an empty text is one it left unnamed, and the label stays empty then.
struct PeriodWaysRow {
  Associativity assoc;
  std::string_view l1_data;
  std::string_view l1_code;
  std::string_view four_bit;  // the L2 cache and the L2 TLBs
};

using PeriodColumn = std::string_view PeriodWaysRow::*;

// clang-format off
constexpr std::array<PeriodWaysRow, 8> kPeriodWays{{
//   associativity                L1 data      L1 code      L2 and its TLBs
    {{WaysKind::Disabled,  0},    "",          "Disabled",  "L2 Off"},
    {{WaysKind::Counted,   1},    "",          "",          "Direct mapped"},
    {{WaysKind::Counted,   2},    "2-Way",     "2-Way",     "2-Way"},
    {{WaysKind::Counted,   4},    "4-Way",     "4-Way",     "4-Way"},
    {{WaysKind::Counted,   6},    "6-Way",     "6-Way",     ""},
    {{WaysKind::Counted,   8},    "8-Way",     "8-Way",     "8-Way"},
    {{WaysKind::Counted,  16},    "",          "",          "16-Way"},
    {{WaysKind::Fully,     0},    "Full-Way",  "Full-Way",  "Full-Way"},
}};

struct CacheLabels {
  AmdCache L::*cache;
  uint32_t level;
  std::string_view size, assoc, lines_per_tag, line_size;
  PeriodColumn column;
  std::string_view bytes;
};

constexpr std::array<CacheLabels, 3> kCacheLabels{{
//   cache        level  size        ways        lines/tag   line size   period column              unit
    {&L::l1_data, 1,     control::kL1DataSize,  control::kL1DataAssociativity,  control::kL1DataLinesPerTag,  control::kL1DataLineSize,  &PeriodWaysRow::l1_data,   " bytes"},
    {&L::l1_code, 1,     control::kL1CodeSize,  control::kL1CodeAssociativity,  control::kL1CodeLinesPerTag,  control::kL1CodeLineSize,  &PeriodWaysRow::l1_code,   " bytes"},
    {&L::l2,      2,     control::kL2Size, control::kL2Associativity, control::kL2LinesPerTag, control::kL2LineSize, &PeriodWaysRow::four_bit,  " Bytes"},
}};

struct TlbLabel {
  std::string_view label;
  AmdTlb L::*tlb;
};

// The L1 TLBs show their field as it stands; the L2 TLBs word their code as the L2 cache does.
constexpr std::array<TlbLabel, 4> kL1TlbLabels{{
    {control::kL1LargeDataTlb,  &L::l1_data_tlb_large},
    {control::kL1LargeCodeTlb,  &L::l1_code_tlb_large},
    {control::kL1SmallDataTlb,  &L::l1_data_tlb},
    {control::kL1SmallCodeTlb,  &L::l1_code_tlb},
}};

constexpr std::array<TlbLabel, 2> kL2TlbLabels{{
    {control::kL2SmallDataTlb, &L::l2_data_tlb},
    {control::kL2SmallCodeTlb, &L::l2_code_tlb},
}};

// Today's table only; the period's says N/A there.
constexpr std::array<TlbLabel, 2> kLargePageL2TlbLabels{{
    {control::kL2LargeDataTlb,  &L::l2_data_tlb_large},
    {control::kL2LargeCodeTlb, &L::l2_code_tlb_large},
}};
// clang-format on

constexpr std::array<std::string_view, 7> kAmdGroupBoxes{
    control::kL1LargePageTlbBox, control::kL1SmallPageTlbBox, control::kL1DataCacheBox, control::kL1CodeCacheBox, control::kL2LargePageTlbBox, control::kL2SmallPageTlbBox, control::kL2CacheBox};

// Today's words for every associativity the leaves can hold.
std::string WaysText(const Associativity& assoc) {
  switch (assoc.kind) {
    case WaysKind::Counted:
      return assoc.ways == 1 ? std::string("Direct mapped") : std::to_string(assoc.ways) + "-Way";
    case WaysKind::Fully:
      return "Full-Way";
    case WaysKind::Disabled:
      return "Disabled";
    case WaysKind::SeeCacheLeaf:
      return "See leaf 8000001Dh";
    case WaysKind::Reserved:
      return {};
  }
  return {};
}

std::string PeriodWaysText(const Associativity& assoc, PeriodColumn column) {
  for (const PeriodWaysRow& row : kPeriodWays) {
    if (row.assoc == assoc) return std::string(row.*column);
  }
  return {};
}

std::string TlbText(const std::string& ways, const AmdTlb& tlb) {
  return ways + " Associativity, " + std::to_string(tlb.entries) + " Entries";
}

// The L1 TLB field counts ways, or is FFh for a fully associative TLB.
std::string L1TlbText(const AmdTlb& tlb) {
  std::string ways = "0";
  if (tlb.assoc.kind == WaysKind::Fully) ways = "Full";
  if (tlb.assoc.kind == WaysKind::Counted) ways = std::to_string(tlb.assoc.ways);
  return TlbText(ways + "-Way", tlb);
}

void HideCacheTable(FormState& form) {
  for (std::string_view box : kAmdGroupBoxes) SetControlVisible(form, box, false);
}

// Always seven lines: an empty slot gives an empty line.
void ShowDescriptorList(FormState& form, const CachePageFacts& page) {
  const auto& texts = page.descriptors.DescriptorTexts;
  SetMemoLines(form, control::kDescriptorMemo, std::vector<std::string>(texts.begin(), texts.end()));
}

void ShowIntelBrandRow(FormState& form, const ProcessorFacts& facts) {
  SetCaption(form, control::kBrand, std::to_string(facts.signature.BrandIndex));
  SetControlEnabled(form, control::kBrandCaption, true);
  SetControlEnabled(form, control::kExtendedHeading, false);
  for (std::string_view panel : {control::kExtendedFamily, control::kExtendedModel, control::kExtendedStepping}) SetCaption(form, panel, "");
}

// `todays`: the extended table, which words every code and takes code 9 of the L2 from leaf
// 8000001Dh; the period's table words only what it knew.
void ShowAmdTable(FormState& form, const CachePageFacts& page, bool todays) {
  SetControlVisible(form, control::kDescriptorMemo, false);
  const AmdCacheLeaves& amd = page.amd;
  for (const TlbLabel& row : kL1TlbLabels) SetCaption(form, row.label, L1TlbText(amd.*row.tlb));
  for (const CacheLabels& row : kCacheLabels) {
    const AmdCache& cache = amd.*row.cache;
    const std::string ways =
        todays ? WaysText(WithCacheLeafWays(cache.assoc, row.level, page.deterministic))
               : PeriodWaysText(cache.assoc, row.column);
    SetCaption(form, row.size, std::to_string(cache.size_kb) + " Kb");
    SetCaption(form, row.assoc, ways);
    SetCaption(form, row.lines_per_tag, std::to_string(cache.lines_per_tag));
    SetCaption(form, row.line_size, std::to_string(cache.line_size) + std::string(row.bytes));
  }
  for (const TlbLabel& row : kL2TlbLabels) {
    const AmdTlb& tlb = amd.*row.tlb;
    SetCaption(form, row.label,
               TlbText(todays ? WaysText(tlb.assoc)
                              : PeriodWaysText(tlb.assoc, &PeriodWaysRow::four_bit),
                       tlb));
  }
  for (const TlbLabel& row : kLargePageL2TlbLabels) {
    const AmdTlb& tlb = amd.*row.tlb;
    SetCaption(form, row.label, todays ? TlbText(WaysText(tlb.assoc), tlb) : std::string("N/A"));
  }
}

// The memo face, one line per cache of leaf 4 and then the TLBs that leaf 2 still names.
void ShowDeterministicList(FormState& form, const CachePageFacts& page) {
  HideCacheTable(form);
  SetControlVisible(form, control::kDescriptorMemo, true);
  std::vector<std::string> lines;
  for (const CacheGeometry& cache : page.deterministic) lines.push_back(CacheLineText(cache));
  for (std::string_view tlb : page.leaf2_tlbs) lines.emplace_back(tlb);
  SetMemoLines(form, control::kDescriptorMemo, lines);
}

// "2 x 32768" where a package holds two instances of a 32 MB L3.
std::string L3SizeText(const CachePageFacts& page) {
  if (page.L3SizeKB == 0) return {};
  const std::string size = std::to_string(page.L3SizeKB);
  return page.L3Instances > 1 ? std::to_string(page.L3Instances) + " x " + size : size;
}

// One L3 instance as the extended table words the L2 above it, how many a package holds, and
// the threads sharing each.
void ShowL3Box(FormState& form, const CachePageFacts& page) {
  const CacheGeometry* l3 = nullptr;
  for (const CacheGeometry& cache : page.deterministic) {
    if (cache.level == 3 && cache.size_bytes) l3 = &cache;
  }
  SetControlVisible(form, control::kL3CacheBox, l3 != nullptr);
  if (l3 == nullptr) return;
  const uint64_t size_kb = *l3->size_bytes / 1024;
  // Worded as the Summary words it, where both speak of the same instance.
  const bool summarised = page.L3SizeKB != 0 && size_kb == static_cast<uint64_t>(page.L3SizeKB);
  SetCaption(form, control::kL3Size,
             (summarised ? L3SizeText(page) : std::to_string(size_kb)) + " Kb");
  SetCaption(form, control::kL3Associativity,
             l3->fully_associative ? "Full-Way" : std::to_string(l3->ways) + "-Way");
  SetCaption(form, control::kL3LinesPerTag, std::to_string(l3->partitions));
  SetCaption(form, control::kL3LineSize, std::to_string(l3->line_bytes) + " Bytes");
  SetCaption(form, control::kL3SharedBy, l3->sharing_threads != 0
                                   ? std::to_string(l3->sharing_threads) + " threads"
                                   : std::string());
}

void ShowL3Row(FormState& form, const CachePageFacts& page) {
  const bool has_l3 = page.L3SizeKB != 0;
  SetCaption(form, control::kL3CacheSize, L3SizeText(page));
  SetControlEnabled(form, control::kL3CacheSizeCaption, has_l3);
  SetControlEnabled(form, control::kL3CacheSizeUnit, has_l3);
}

void ShowSummarySizes(FormState& form, const CachePageFacts& page) {
  SetCaption(form, control::kL1CodeCache, page.L1CodeSizeText);
  SetCaption(form, control::kL1DataCache, page.L1DataSizeText);
  SetCaption(form, control::kL2CacheSize, page.L2SizeText);
}

}  // namespace

void ShowCacheInfo(FormState& form, const ProcessorFacts& facts) {
  const CachePageFacts& page = facts.caches;
  if (page.intel_brand_row) ShowIntelBrandRow(form, facts);
  switch (page.face) {
    case CacheFace::DescriptorList:
      HideCacheTable(form);
      SetControlVisible(form, control::kDescriptorMemo, true);
      ShowDescriptorList(form, page);
      break;
    case CacheFace::CyrixList:
      HideCacheTable(form);
      ShowDescriptorList(form, page);
      break;
    case CacheFace::AmdTable:
      ShowAmdTable(form, page, false);
      break;
    case CacheFace::DeterministicList:
      ShowDeterministicList(form, page);
      break;
    case CacheFace::ExtendedTable:
      ShowAmdTable(form, page, true);
      break;
    case CacheFace::Unchanged:
      break;
  }
  if (page.face == CacheFace::ExtendedTable) {
    ShowL3Box(form, page);
  } else {
    SetControlVisible(form, control::kL3CacheBox, false);
  }
  ShowSummarySizes(form, page);
  ShowL3Row(form, page);
}
