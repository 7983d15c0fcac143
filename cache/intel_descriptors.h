// Leaf-2 cache and TLB descriptors: texts and the L1/L2/L3 sizes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cpu/snapshot.h"

// The Cache page's seven lines and the Summary's sizes as the descriptors give them; a size no
// descriptor gives stays empty (0 for the L3).
struct IntelDescriptorInfo {
  std::array<std::string, 7> DescriptorTexts;
  std::string L1CodeSizeText;
  std::string L1DataSizeText;
  std::string L2SizeText;
  int32_t L3SizeKB = 0;
};

IntelDescriptorInfo DecodeIntelDescriptors(const CpuidState& cpu);

// Leaf 2 as today's processors fill it: every byte of the four registers but the repeat count
// (EAX bits 7..0) and the null byte, skipping a register whose bit 31 marks it as holding no
// descriptors; in register order.
std::vector<uint8_t> ReadLeaf2Descriptors(const CpuidState& cpu);

// Today's reading of leaf 2: every byte of the four registers but the repeat count, skipping
// a register whose bit 31 marks it as holding no descriptors. Returns the texts of the known
// TLB descriptors among them, in register order (the caches come from leaf 4 instead).
std::vector<std::string_view> ReadLeaf2TlbTexts(const CpuidState& cpu);
