// The processor query: signature fields, flags, vendor and brand strings, read from a snapshot.
#include "cpu/processor_query.h"

#include "cpu/bits.h"
#include "cpu/feature_flags.h"
#include "cpu/tcpuid.h"

namespace {

void AppendLittleEndian(std::string& out, uint32_t reg) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((reg >> (8 * i)) & 0xFF));
}

int32_t Field(uint32_t value, int shift, int width) {
  return static_cast<int32_t>(Bits(value, shift, width));
}

}  // namespace

DisplaySignature DecodeDisplaySignature(uint32_t eax) {
  DisplaySignature s;
  s.base_family = Field(eax, 8, 4);
  s.base_model = Field(eax, 4, 4);
  s.extended_family = Field(eax, 20, 8);
  s.extended_model = Field(eax, 16, 4);
  s.stepping = Field(eax, 0, 4);
  s.family = s.base_family == 15 ? 15 + s.extended_family : s.base_family;
  s.model = (s.base_family == 6 || s.base_family == 15) ? (s.extended_model << 4) + s.base_model
                                                        : s.base_model;
  return s;
}

DisplaySignature ReadDisplaySignature(const CpuidState& cpu) {
  return DecodeDisplaySignature(cpu.Leaf(1).eax);
}

int32_t ReadMaxStandardLeaf(const CpuidState& cpu) {
  return static_cast<int32_t>(cpu.Leaf(0).eax);
}

Signature ReadSignature(const CpuidState& cpu) {
  const CpuidRegisters r = cpu.Leaf(1);
  Signature s;
  s.ProcessorType = Field(r.eax, 12, 4);
  s.Family = Field(r.eax, 8, 4);
  s.Model = Field(r.eax, 4, 4);
  s.Stepping = Field(r.eax, 0, 4);
  s.BrandIndex = Field(r.ebx, 0, 4);
  s.ExtendedFamily = Field(r.eax, 20, 4);
  return s;
}

FeatureFlags ReadFeatureFlags(const CpuidState& cpu) {
  const CpuidRegisters r = cpu.Leaf(1);
  FeatureFlags flags;
  for (const FeatureFlagRow& flag : kFeatureFlags) {
    flags.*flag.field = Field(Reg(r, flag.reg), flag.bit, 1);
  }
  return flags;
}

ExtendedFeatures ReadExtendedFeatures(const CpuidState& cpu) {
  const TCPUID signature(cpu);
  return {signature.Family, signature.Model, signature.Stepping, signature.Flags};
}

std::string ReadVendorString(const CpuidState& cpu) {
  const CpuidRegisters r = cpu.Leaf(0);
  std::string vendor;
  vendor.reserve(12);
  AppendLittleEndian(vendor, r.ebx);
  AppendLittleEndian(vendor, r.edx);
  AppendLittleEndian(vendor, r.ecx);
  return vendor;
}

std::string ReadBrandString(const CpuidState& cpu) {
  std::string brand;
  brand.reserve(48);
  for (uint32_t leaf = 0x80000002; leaf <= 0x80000004; ++leaf) {
    const CpuidRegisters r = cpu.Leaf(leaf);
    AppendLittleEndian(brand, r.eax);
    AppendLittleEndian(brand, r.ebx);
    AppendLittleEndian(brand, r.ecx);
    AppendLittleEndian(brand, r.edx);
  }
  return brand;
}

std::string GetInstructionSet(const FeatureFlags& flags, const ExtendedFeatures& extended) {
  if (flags.FlagIA64 == 1) return "IA-64";
  if (extended.ExtFlags[2] == 1) return "X86-64-(AA64)";
  return "X86-(IA32)";
}

Vendor ReadVendor(const CpuidState& cpu) {
  struct Row {
    std::string_view text;
    Vendor vendor;
  };
  static constexpr Row kRows[] = {
      {kVendorIntel, Vendor::kIntel},     {kVendorAmd, Vendor::kAmd},
      {kVendorHygon, Vendor::kHygon},     {kVendorCyrix, Vendor::kCyrix},
      {kVendorCentaur, Vendor::kCentaur}, {kVendorRise, Vendor::kRise},
      {kVendorNexGen, Vendor::kNexGen},   {kVendorZhaoxin, Vendor::kZhaoxin},
  };
  const std::string text = ReadVendorString(cpu);
  for (const Row& row : kRows) {
    if (row.text == text) return row.vendor;
  }
  return Vendor::kOther;
}

bool VendorIs(const CpuidState& cpu, std::string_view vendor) {
  return ReadVendorString(cpu) == vendor;
}
