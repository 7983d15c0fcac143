// The signature object behind ReadExtendedFeatures.
#include "cpu/tcpuid.h"

#include <cstring>

#include "cpu/bits.h"

namespace {

void StoreLittleEndian(uint32_t reg, char* out) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((reg >> (8 * i)) & 0xFF);
}

}  // namespace

TCPUID::TCPUID(const CpuidState& cpu) {
  Available = cpu.HasCpuid();
  if (!Available) return;
  // Leaf 80000000h is deliberately not consulted first: whatever the processor answered for
  // 80000001h is decoded.
  const CpuidRegisters r = cpu.Leaf(0x80000001);
  RegEax = r.eax;
  RegEbx = r.ebx;
  RegEcx = r.ecx;
  RegEdx = r.edx;
  ProcessorType = static_cast<int32_t>(Bits(RegEax, 12, 2));
  Family = static_cast<int32_t>(Bits(RegEax, 8, 4));
  Model = static_cast<int32_t>(Bits(RegEax, 4, 4));
  Stepping = static_cast<int32_t>(Bits(RegEax, 0, 4));
  for (int i = 0; i < 32; ++i) Flags[i] = static_cast<int32_t>(Bits(RegEdx, 31 - i, 1));
  const CpuidRegisters vendor = cpu.Leaf(0);
  StoreLittleEndian(vendor.ebx, &VendorChars[0]);
  StoreLittleEndian(vendor.edx, &VendorChars[4]);
  StoreLittleEndian(vendor.ecx, &VendorChars[8]);
  VendorName.assign(VendorChars.data(), strnlen(VendorChars.data(), VendorChars.size()));
}
