// Leaf-2 cache and TLB descriptors: texts and the L1/L2/L3 sizes, into Record.
#pragma once

#include <string_view>
#include <vector>

void DecodeIntelDescriptors();

// Today's reading of leaf 2: every byte of the four registers but the repeat count, skipping
// a register whose bit 31 marks it as holding no descriptors. Returns the texts of the known
// TLB descriptors among them, in register order (the caches come from leaf 4 instead).
std::vector<std::string_view> ReadLeaf2TlbTexts();
