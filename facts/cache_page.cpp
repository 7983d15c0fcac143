// Deciding the Cache page's face and the Summary's cache sizes from one CPU's leaves.
#include "facts/cache_page.h"

#include "cpu/processor_query.h"

namespace {

std::string SizeKbOf(const std::vector<CacheGeometry>& caches, uint32_t level, CacheType kind) {
  const CacheGeometry* cache = FindCache(caches, level, kind);
  return cache != nullptr ? CacheSizeKbText(*cache) : std::string();
}

void UseAmdTable(CachePageFacts& page) {
  page.face = CacheFace::AmdTable;
  page.L1CodeSizeText = std::to_string(page.amd.l1_code.size_kb);
  page.L1DataSizeText = std::to_string(page.amd.l1_data.size_kb);
  page.L2SizeText = std::to_string(page.amd.l2.size_kb);
}

void UseDeterministicList(Vendor vendor, const std::vector<CacheGeometry>& caches,
                          CachePageFacts& page) {
  page.face = CacheFace::DeterministicList;
  page.intel_brand_row = vendor == Vendor::kIntel;
  page.leaf2_tlbs = ReadLeaf2TlbTexts(page.leaf2);
  page.L1CodeSizeText = SizeKbOf(caches, 1, CacheType::Instruction);
  page.L1DataSizeText = SizeKbOf(caches, 1, CacheType::Data);
  page.L2SizeText = SizeKbOf(caches, 2, CacheType::Unified);
  const CacheGeometry* l3 = FindCache(caches, 3, CacheType::Unified);
  // Sizes stop short of 4 GiB, so their KB always fit.
  page.L3SizeKB =
      l3 != nullptr && l3->size_bytes ? static_cast<int32_t>(*l3->size_bytes / 1024) : 0;
  page.deterministic = caches;
}

// The AMD table with the newer associativity codes, the large-page L2 TLBs and the L3.
void UseExtendedTable(CachePageFacts& page) {
  UseAmdTable(page);
  page.face = CacheFace::ExtendedTable;
  page.deterministic = page.listed.amd;
  page.L3SizeKB = AmdL3SizeKB(page.amd, page.deterministic);
}

// AMD and Hygon describe their caches in the extended leaves. Others list them in leaf 4;
// a processor without it (the Nano) may still fill the extended leaves the AMD way.
bool UseCachesOfToday(Vendor vendor, CachePageFacts& page) {
  if (!IsAmdLike(vendor)) {
    if (!page.listed.leaf4.empty()) {
      UseDeterministicList(vendor, page.listed.leaf4, page);
      return true;
    }
    const bool l2_in_extended_leaf = page.amd.l2_reported && page.amd.l2.size_kb != 0;
    if (vendor == Vendor::kIntel || !l2_in_extended_leaf) return false;
  }
  UseExtendedTable(page);
  return true;
}

void UsePeriodCaches(Vendor vendor, CachePageFacts& page) {
  if (vendor == Vendor::kIntel) {
    page.face = CacheFace::DescriptorList;
    page.intel_brand_row = true;
  } else if (vendor == Vendor::kCyrix) {
    page.face = CacheFace::CyrixList;
  } else if (vendor == Vendor::kAmd) {
    UseAmdTable(page);
  }
}

}  // namespace

CachePageFacts ComputeCachePage(const CpuidState& cpu, bool of_today) {
  const Vendor vendor = ReadVendor(cpu);
  CachePageFacts page;
  page.amd = DecodeAmdCacheLeaves(cpu);
  page.listed = ReadDeterministicLeaves(cpu);
  page.leaf2 = DecodeLeaf2(cpu);
  page.descriptors = DecodeIntelDescriptors(page.leaf2);
  // Every vendor starts from what the descriptors give; the tables below replace it.
  page.L1CodeSizeText = page.descriptors.L1CodeSizeText;
  page.L1DataSizeText = page.descriptors.L1DataSizeText;
  page.L2SizeText = page.descriptors.L2SizeText;
  page.L3SizeKB = page.descriptors.L3SizeKB;
  // The period's decoding stays for the processors it was written for; today's processors
  // take it only where their own leaves are missing.
  if (!of_today || !UseCachesOfToday(vendor, page)) UsePeriodCaches(vendor, page);
  return page;
}
