// Leaf 16h: the base, maximum and bus (reference) frequencies a processor states for itself.
//
// Intel SDM vol. 2A, CPUID leaf 16h: EAX, EBX and ECX bits 15..0 hold the base, maximum and
// bus frequencies in MHz; the upper bits are reserved.
#include "cpu/frequency_leaf.h"

#include "cpu/bits.h"

std::optional<FrequencyLeaf> ReadFrequencyLeaf(const CpuidState& cpu) {
  if (!cpu.Reports(kFrequencyLeaf)) return std::nullopt;
  const CpuidRegisters r = cpu.Leaf(kFrequencyLeaf);
  return FrequencyLeaf{Bits(r.eax, 0, 16), Bits(r.ebx, 0, 16), Bits(r.ecx, 0, 16)};
}

std::optional<FrequencyLeaf> ReadRatedFrequencyLeaf(const CpuidState& cpu) {
  const std::optional<FrequencyLeaf> leaf = ReadFrequencyLeaf(cpu);
  if (!leaf || leaf->base_mhz == 0) return std::nullopt;
  return leaf;
}
