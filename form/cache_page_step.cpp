// The Cache page step: descriptor list or cache and TLB table, and the Summary cache rows.
#include "form/cache_page_step.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "form/form_state.h"

namespace {

using TextField = std::string AmdCacheTexts::*;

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

using S = AmdCacheTexts;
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

std::string AmdValueText(const AmdValueRow& row, const AmdCacheTexts& amd) {
  switch (row.wording) {
    case Wording::L1Tlb: {
      const std::string& assoc = amd.*row.first;
      std::string way = assoc == kFullyAssociative ? std::string("Full") : assoc;
      return way + "-Way Associativity, " + amd.*row.second + " Entries";
    }
    case Wording::L2Tlb:
      return amd.*row.first + " Associativity, " + amd.*row.second + " Entries";
    case Wording::Suffix:
      return amd.*row.first + std::string(row.text);
    case Wording::Fixed:
      return std::string(row.text);
  }
  return {};
}

void HideCacheTable(FormState& form) {
  for (std::string_view box : kAmdGroupBoxes) SetControlVisible(form, box, false);
}

// Always seven lines: an empty slot gives an empty line.
void ShowDescriptorList(FormState& form, const CachePageFacts& page) {
  const auto& texts = page.descriptors.DescriptorTexts;
  SetMemoLines(form, "Memo1", std::vector<std::string>(texts.begin(), texts.end()));
}

void ShowIntelBrandRow(FormState& form, const ProcessorFacts& facts) {
  SetCaption(form, "Panel25", std::to_string(facts.signature.BrandIndex));
  SetControlEnabled(form, "Label9", true);
  SetControlEnabled(form, "Label14", false);
  for (std::string_view panel : {"Panel13", "Panel14", "Panel15"}) SetCaption(form, panel, "");
}

void ShowAmdTable(FormState& form, const CachePageFacts& page) {
  SetControlVisible(form, "Memo1", false);
  for (const AmdValueRow& row : kAmdValueLabels) {
    SetCaption(form, row.label, AmdValueText(row, page.amd));
  }
}

// The extended table's large-page L2 TLBs stand where the period table says N/A.
void ShowLargePageTlbs(FormState& form, const AmdLargePageTlbs& tlbs) {
  SetCaption(form, "Label83",
             tlbs.data_assoc_text + " Associativity, " + tlbs.data_entries + " Entries");
  SetCaption(form, "Label149",
             tlbs.code_assoc_text + " Associativity, " + tlbs.code_entries + " Entries");
}

// The memo face, one line per cache of leaf 4 and then the TLBs that leaf 2 still names.
void ShowDeterministicList(FormState& form, const CachePageFacts& page) {
  HideCacheTable(form);
  SetControlVisible(form, "Memo1", true);
  std::vector<std::string> lines;
  for (const CacheGeometry& cache : page.deterministic) lines.push_back(CacheLineText(cache));
  for (std::string_view tlb : page.leaf2_tlbs) lines.emplace_back(tlb);
  SetMemoLines(form, "Memo1", lines);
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
  SetControlVisible(form, "GroupBox10", l3 != nullptr);
  if (l3 == nullptr) return;
  const uint64_t size_kb = *l3->size_bytes / 1024;
  // Worded as the Summary words it, where both speak of the same instance.
  const bool summarised = page.L3SizeKB != 0 && size_kb == static_cast<uint64_t>(page.L3SizeKB);
  SetCaption(form, "Label315",
             (summarised ? L3SizeText(page) : std::to_string(size_kb)) + " Kb");
  SetCaption(form, "Label316",
             l3->fully_associative ? "Full-Way" : std::to_string(l3->ways) + "-Way");
  SetCaption(form, "Label317", std::to_string(l3->partitions));
  SetCaption(form, "Label318", std::to_string(l3->line_bytes) + " Bytes");
  SetCaption(form, "Label319", l3->sharing_threads != 0
                                   ? std::to_string(l3->sharing_threads) + " threads"
                                   : std::string());
}

void ShowL3Row(FormState& form, const CachePageFacts& page) {
  const bool has_l3 = page.L3SizeKB != 0;
  SetCaption(form, "Panel29", L3SizeText(page));
  SetControlEnabled(form, "Label30", has_l3);
  SetControlEnabled(form, "Label156", has_l3);
}

void ShowSummarySizes(FormState& form, const CachePageFacts& page) {
  SetCaption(form, "Panel26", page.L1CodeSizeText);
  SetCaption(form, "Panel27", page.L1DataSizeText);
  SetCaption(form, "Panel28", page.L2SizeText);
}

}  // namespace

void ShowCacheInfo(FormState& form, const ProcessorFacts& facts) {
  const CachePageFacts& page = facts.caches;
  if (page.intel_brand_row) ShowIntelBrandRow(form, facts);
  switch (page.face) {
    case CacheFace::DescriptorList:
      HideCacheTable(form);
      SetControlVisible(form, "Memo1", true);
      ShowDescriptorList(form, page);
      break;
    case CacheFace::CyrixList:
      HideCacheTable(form);
      ShowDescriptorList(form, page);
      break;
    case CacheFace::AmdTable:
      ShowAmdTable(form, page);
      break;
    case CacheFace::DeterministicList:
      ShowDeterministicList(form, page);
      break;
    case CacheFace::ExtendedTable:
      ShowAmdTable(form, page);
      ShowLargePageTlbs(form, page.large_page_tlbs);
      break;
    case CacheFace::Unchanged:
      break;
  }
  if (page.face == CacheFace::ExtendedTable) {
    ShowL3Box(form, page);
  } else {
    SetControlVisible(form, "GroupBox10", false);
  }
  ShowSummarySizes(form, page);
  ShowL3Row(form, page);
}
