// Leaf 16h: the base, maximum and bus (reference) frequencies a processor states for itself.
//
// Intel SDM vol. 2A, CPUID leaf 16h: EAX, EBX and ECX bits 15..0 hold the base, maximum and
// bus frequencies in MHz; the upper bits are reserved.
#include "clock/frequency_leaf.h"

#include "platform/cpuid_source.h"

std::optional<FrequencyLeaf> ReadFrequencyLeaf() {
  CpuidSource& cpu = CurrentCpuidSource();
  if (cpu.Execute(0, 0).eax < kFrequencyLeaf) return std::nullopt;
  const CpuidRegisters r = cpu.Execute(kFrequencyLeaf, 0);
  const FrequencyLeaf leaf{r.eax & 0xFFFF, r.ebx & 0xFFFF, r.ecx & 0xFFFF};
  if (leaf.base_mhz == 0) return std::nullopt;
  return leaf;
}
