// The Cache page step: descriptor list or cache and TLB table, and the Summary cache rows.
#include "form/cache_page_step.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cache/amd_cache.h"
#include "cache/deterministic_caches.h"
#include "cache/intel_descriptors.h"
#include "cpu/cpuid.h"
#include "cpu/cpuid_state.h"
#include "knowledge/period_reach.h"
#include "form/form_state.h"

namespace {

using TextField = std::string TCpuidState::*;

// How a value label of the AMD table is worded from its fields.
enum class Wording {
  L1Tlb,   // associativity (255 = fully associative) and entries
  L2Tlb,   // associativity text and entries
  Suffix,  // the field followed by the row's suffix
  Fixed,   // the row's text alone
};

struct AmdValueRow {
  std::string_view label;
  Wording wording;
  TextField first;
  TextField second;
  std::string_view text;
};

using S = TCpuidState;
constexpr TextField kNone = nullptr;

// clang-format off
constexpr std::array<AmdValueRow, 20> kAmdValueLabels{{
    {"Label57",  Wording::L1Tlb,  &S::AmdL1DataTlb2M4MAssoc, &S::AmdL1DataTlb2M4MEntries, ""},
    {"Label59",  Wording::L1Tlb,  &S::AmdL1CodeTlb2M4MAssoc, &S::AmdL1CodeTlb2M4MEntries, ""},
    {"Label61",  Wording::L1Tlb,  &S::AmdL1DataTlb4KAssoc,   &S::AmdL1DataTlb4KEntries,   ""},
    {"Label63",  Wording::L1Tlb,  &S::AmdL1CodeTlb4KAssoc,   &S::AmdL1CodeTlb4KEntries,   ""},
    {"Label68",  Wording::Suffix, &S::AmdL1DataSize,         kNone,                       " Kb"},
    {"Label69",  Wording::Suffix, &S::AmdL1DataAssocText,    kNone,                       ""},
    {"Label70",  Wording::Suffix, &S::AmdL1DataLinesPerTag,  kNone,                       ""},
    {"Label71",  Wording::Suffix, &S::AmdL1DataLineSize,     kNone,                       " bytes"},
    {"Label75",  Wording::Suffix, &S::AmdL1CodeSize,         kNone,                       " Kb"},
    {"Label72",  Wording::Suffix, &S::AmdL1CodeAssocText,    kNone,                       ""},
    {"Label73",  Wording::Suffix, &S::AmdL1CodeLinesPerTag,  kNone,                       ""},
    {"Label74",  Wording::Suffix, &S::AmdL1CodeLineSize,     kNone,                       " bytes"},
    {"Label83",  Wording::Fixed,  kNone,                     kNone,                       "N/A"},
    {"Label149", Wording::Fixed,  kNone,                     kNone,                       "N/A"},
    {"Label161", Wording::L2Tlb,  &S::AmdL2DataTlbAssocText, &S::AmdL2DataTlbEntries,     ""},
    {"Label162", Wording::L2Tlb,  &S::AmdL2CodeTlbAssocText, &S::AmdL2CodeTlbEntries,     ""},
    {"Label163", Wording::Suffix, &S::AmdL2Size,             kNone,                       " Kb"},
    {"Label167", Wording::Suffix, &S::AmdL2AssocText,        kNone,                       ""},
    {"Label168", Wording::Suffix, &S::AmdL2LinesPerTag,      kNone,                       ""},
    {"Label169", Wording::Suffix, &S::AmdL2LineSize,         kNone,                       " Bytes"},
}};
// clang-format on

constexpr std::array<std::string_view, 7> kAmdGroupBoxes{
    "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox6", "GroupBox7", "GroupBox8", "GroupBox9"};

// The AMD leaves give 255 (FFh) for a fully associative TLB.
constexpr std::string_view kFullyAssociative = "255";

std::string AmdValueText(const AmdValueRow& row) {
  switch (row.wording) {
    case Wording::L1Tlb: {
      const std::string& assoc = Record.*row.first;
      std::string way = assoc == kFullyAssociative ? std::string("Full") : assoc;
      return way + "-Way Associativity, " + Record.*row.second + " Entries";
    }
    case Wording::L2Tlb:
      return Record.*row.first + " Associativity, " + Record.*row.second + " Entries";
    case Wording::Suffix:
      return Record.*row.first + std::string(row.text);
    case Wording::Fixed:
      return std::string(row.text);
  }
  return {};
}

void HideCacheTable(FormState& form) {
  for (std::string_view box : kAmdGroupBoxes) SetControlVisible(form, box, false);
}

// Always seven lines: an empty slot gives an empty line.
void ShowDescriptorList(FormState& form) {
  SetMemoLines(form, "Memo1",
               std::vector<std::string>(Record.DescriptorTexts.begin(),
                                        Record.DescriptorTexts.end()));
}

void ShowIntelBrandRow(FormState& form) {
  SetCaption(form, "Panel25", std::to_string(Record.BrandIndex));
  SetControlEnabled(form, "Label9", true);
  SetControlEnabled(form, "Label14", false);
  for (std::string_view panel : {"Panel13", "Panel14", "Panel15"}) SetCaption(form, panel, "");
}

void ShowAmdTable(FormState& form) {
  SetControlVisible(form, "Memo1", false);
  DecodeAmdL1();
  SetCaption(form, "Panel26", Record.AmdL1CodeSize);
  SetCaption(form, "Panel27", Record.AmdL1DataSize);
  DecodeAmdL2();
  for (const AmdValueRow& row : kAmdValueLabels) SetCaption(form, row.label, AmdValueText(row));
  SetCaption(form, "Panel28", Record.AmdL2Size);
}

void ShowL3Row(FormState& form) {
  if (Record.L3SizeKB != 0) {
    SetCaption(form, "Panel29", std::to_string(Record.L3SizeKB));
    SetControlEnabled(form, "Label30", true);
    SetControlEnabled(form, "Label156", true);
    return;
  }
  SetCaption(form, "Panel29", "");
  SetControlEnabled(form, "Label30", false);
  SetControlEnabled(form, "Label156", false);
}

void ShowSummarySizes(FormState& form) {
  SetCaption(form, "Panel26", Record.L1CodeSizeText);
  SetCaption(form, "Panel27", Record.L1DataSizeText);
  SetCaption(form, "Panel28", Record.L2SizeText);
}

// ---- Today's processors: the deterministic cache leaves and the newer encodings. ----

std::string SizeKbOf(const std::vector<CacheGeometry>& caches, uint32_t level, CacheKind kind) {
  const CacheGeometry* cache = FindCache(caches, level, kind);
  return cache != nullptr ? CacheSizeKbText(*cache) : std::string();
}

// The memo face, one line per cache of leaf 4 and then the TLBs that leaf 2 still names.
void ShowDeterministicCaches(FormState& form, const std::vector<CacheGeometry>& caches) {
  if (VendorIs(kVendorIntel)) ShowIntelBrandRow(form);
  HideCacheTable(form);
  SetControlVisible(form, "Memo1", true);
  std::vector<std::string> lines;
  for (const CacheGeometry& cache : caches) lines.push_back(CacheLineText(cache));
  for (std::string_view tlb : ReadLeaf2TlbTexts()) lines.emplace_back(tlb);
  SetMemoLines(form, "Memo1", lines);

  Record.L1CodeSizeText = SizeKbOf(caches, 1, CacheKind::Code);
  Record.L1DataSizeText = SizeKbOf(caches, 1, CacheKind::Data);
  Record.L2SizeText = SizeKbOf(caches, 2, CacheKind::Unified);
  const CacheGeometry* l3 = FindCache(caches, 3, CacheKind::Unified);
  // Sizes stop short of 4 GiB, so their KB always fit.
  Record.L3SizeKB =
      l3 != nullptr && l3->size_bytes ? static_cast<int32_t>(*l3->size_bytes / 1024) : 0;
  ShowSummarySizes(form);
}

// The table face with the newer associativity codes, the large-page L2 TLBs and the L3.
void ShowExtendedTable(FormState& form) {
  ShowAmdTable(form);
  const std::vector<CacheGeometry> caches = ReadAmdDeterministicCaches();
  DecodeAmdAssociativityOfToday(caches);
  for (const AmdValueRow& row : kAmdValueLabels) {
    if (row.wording != Wording::Fixed) SetCaption(form, row.label, AmdValueText(row));
  }
  const AmdLargePageTlbs tlbs = DecodeAmdL2LargePageTlbs();
  SetCaption(form, "Label83",
             tlbs.data_assoc_text + " Associativity, " + tlbs.data_entries + " Entries");
  SetCaption(form, "Label149",
             tlbs.code_assoc_text + " Associativity, " + tlbs.code_entries + " Entries");
  Record.L3SizeKB = DecodeAmdL3SizeKB(caches);
}

bool ReportsL2InExtendedLeaf() {
  return ExecuteCpuid(0x80000000).eax >= 0x80000006 && (ExecuteCpuid(0x80000006).ecx >> 16) != 0;
}

// AMD and Hygon describe their caches in the extended leaves. Others list them in leaf 4;
// a processor without it (the Nano) may still fill the extended leaves the AMD way.
bool ShowCachesOfToday(FormState& form) {
  if (!VendorIs(kVendorAmd) && !VendorIs(kVendorHygon)) {
    const std::vector<CacheGeometry> caches = ReadIntelDeterministicCaches();
    if (!caches.empty()) {
      ShowDeterministicCaches(form, caches);
      return true;
    }
    if (VendorIs(kVendorIntel) || !ReportsL2InExtendedLeaf()) return false;
  }
  ShowExtendedTable(form);
  return true;
}

void ShowPeriodCaches(FormState& form) {
  // Three independent tests, each reading the vendor afresh; at most one applies.
  if (VendorIs(kVendorIntel)) {
    ShowIntelBrandRow(form);
    HideCacheTable(form);
    SetControlVisible(form, "Memo1", true);
    ShowDescriptorList(form);
  }
  if (VendorIs(kVendorCyrix)) {
    HideCacheTable(form);
    ShowDescriptorList(form);
  }
  if (VendorIs(kVendorAmd)) ShowAmdTable(form);
}

}  // namespace

void ShowCacheInfo(FormState& form) {
  DecodeIntelDescriptors();
  ShowSummarySizes(form);
  // The period's decoding stays for the processors it was written for; today's processors
  // take it only where their own leaves are missing.
  if (!IsProcessorOfToday() || !ShowCachesOfToday(form)) ShowPeriodCaches(form);
  ShowL3Row(form);
}
