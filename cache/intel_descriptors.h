// Leaf-2 cache and TLB descriptors: the leaf decoded once, and the readings built on it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cpu/snapshot.h"

// Leaf 2 as one CPU answers it, each byte kept where it came from: the Cache page reads bytes by
// their place in EAX and EDX, today's readers list the bytes of the registers that hold
// descriptors. Every reading below starts from this value.
struct Leaf2Descriptors {
  struct Register {
    std::array<uint8_t, 4> bytes{};  // bits 7..0 first
    bool holds_descriptors = false;  // bit 31 clear
  };
  std::array<Register, 4> registers;  // EAX, EBX, ECX, EDX
};

Leaf2Descriptors DecodeLeaf2(const CpuidState& cpu);

// The Cache page's seven lines and the Summary's sizes as the descriptors give them; a size no
// descriptor gives stays empty (0 for the L3).
struct IntelDescriptorInfo {
  std::array<std::string, 7> DescriptorTexts;
  std::string L1CodeSizeText;
  std::string L1DataSizeText;
  std::string L2SizeText;
  int32_t L3SizeKB = 0;
};

// The seven slots of EAX and EDX as the period page reads them, whatever bit 31 says.
IntelDescriptorInfo DecodeIntelDescriptors(const Leaf2Descriptors& leaf2);

// Leaf 2 as today's processors fill it: every byte of the registers holding descriptors but the
// repeat count (EAX bits 7..0) and the null byte, in register order.
std::vector<uint8_t> ListLeaf2Descriptors(const Leaf2Descriptors& leaf2);

// The texts of the known TLB descriptors among that list, in its order (the caches come from
// leaf 4 instead).
std::vector<std::string_view> ReadLeaf2TlbTexts(const Leaf2Descriptors& leaf2);
