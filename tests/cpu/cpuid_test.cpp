// The processor query: signature fields, flags, vendor and brand strings, TCPUID.
#include "cpu/processor_query.h"

#include <gtest/gtest.h>

#include "cpu/tcpuid.h"
#include "support/dump_fixture.h"

namespace {

class CpuidTest : public RecordTest {
 protected:
  FakeCpu cpu;
  void SetUp() override { Use(cpu); }
};

TEST_F(CpuidTest, SignatureFieldsTakeTheirDocumentedWidths) {
  struct Case {
    uint32_t eax, ebx;
    int type, family, model, stepping, ext_family, brand;
  };
  const Case cases[] = {
      {0x00000F12, 0x00, 0, 15, 1, 2, 0, 0},
      {0x0000C000, 0x00, 12, 0, 0, 0, 0, 0},  // bits 15 and 14 both count
      {0x0FF00000, 0x00, 0, 0, 0, 0, 15, 0},  // only bits 23..20
      {0x00000680, 0x1A, 0, 6, 8, 0, 0, 10},  // brand index keeps four bits
  };
  for (const Case& c : cases) {
    cpu.Signature(c.eax, c.ebx);
    SCOPED_TRACE(c.eax);
    EXPECT_EQ(ReadSignature(Cpu()).ProcessorType, c.type);
    EXPECT_EQ(ReadSignature(Cpu()).Family, c.family);
    EXPECT_EQ(ReadSignature(Cpu()).Model, c.model);
    EXPECT_EQ(ReadSignature(Cpu()).Stepping, c.stepping);
    EXPECT_EQ(ReadSignature(Cpu()).ExtendedFamily, c.ext_family);
    EXPECT_EQ(ReadSignature(Cpu()).BrandIndex, c.brand);
  }
}

TEST_F(CpuidTest, FeatureFlagsFollowTheirRegisterBits) {
  cpu.Set(1, {0, 0, 0x00000401, 0x80800001});
  EXPECT_EQ(ReadFeatureFlags(Cpu()).FlagCID, 1);
  EXPECT_EQ(ReadFeatureFlags(Cpu()).FlagSSE3, 1);
  EXPECT_EQ(ReadFeatureFlags(Cpu()).FlagPBE, 1);
  EXPECT_EQ(ReadFeatureFlags(Cpu()).FlagMMX, 1);
  EXPECT_EQ(ReadFeatureFlags(Cpu()).FlagFPU, 1);
  EXPECT_EQ(ReadFeatureFlags(Cpu()).FlagVME, 0);
  EXPECT_EQ(ReadFeatureFlags(Cpu()).FlagTM2, 0);
  EXPECT_EQ(ReadFeatureFlags(Cpu()).FlagIA64, 0);
}

TEST_F(CpuidTest, ExtendedFlagsRunFromBit31Down) {
  cpu.Set(0x80000001, {0x00000F5A, 0, 0, 0x80000000});
  EXPECT_EQ(ReadExtendedFeatures(Cpu()).ExtFlags[0], 1);
  for (int i = 1; i < 32; ++i) EXPECT_EQ(ReadExtendedFeatures(Cpu()).ExtFlags[i], 0) << i;
  EXPECT_EQ(ReadExtendedFeatures(Cpu()).ExtFamily, 15);
  EXPECT_EQ(ReadExtendedFeatures(Cpu()).ExtModel, 5);
  EXPECT_EQ(ReadExtendedFeatures(Cpu()).ExtStepping, 10);

  cpu.Set(0x80000001, {0, 0, 0, 0x00000001});
  EXPECT_EQ(ReadExtendedFeatures(Cpu()).ExtFlags[0], 0);
  EXPECT_EQ(ReadExtendedFeatures(Cpu()).ExtFlags[31], 1);
}

TEST_F(CpuidTest, InstructionSetClassification) {
  struct Case {
    uint32_t leaf1_edx, ext_edx;
    const char* expected;
  };
  const Case cases[] = {
      {1u << 30, 1u << 29, "IA-64"},
      {0, 1u << 29, "X86-64-(AA64)"},
      {0, 0, "X86-(IA32)"},
  };
  for (const Case& c : cases) {
    cpu.Set(1, {0, 0, 0, c.leaf1_edx}).Set(0x80000001, {0, 0, 0, c.ext_edx});
    EXPECT_EQ(GetInstructionSet(ReadFeatureFlags(Cpu()), ReadExtendedFeatures(Cpu())), c.expected);
  }
}

TEST_F(CpuidTest, VendorKeepsAllTwelveBytesButTcpuidNameStopsAtNul) {
  cpu.Vendor(std::string("Genu\0neIntel", 12));
  EXPECT_EQ(ReadVendorString(Cpu()), std::string("Genu\0neIntel", 12));
  TCPUID signature(Cpu());
  EXPECT_TRUE(signature.Available);
  EXPECT_EQ(signature.VendorName, "Genu");
  cpu.Vendor("GenuineIntel");
  EXPECT_EQ(TCPUID(Cpu()).VendorName, "GenuineIntel");
}

TEST_F(CpuidTest, BrandStringKeepsLeadingBlanksAndTrailingNuls) {
  // "  Hi" then NUL bytes.
  cpu.Set(0x80000002, {0x20202020, 0x00006948, 0, 0});
  std::string brand = ReadBrandString(Cpu());
  ASSERT_EQ(brand.size(), 48u);
  EXPECT_EQ(brand.substr(0, 6), "    Hi");
  EXPECT_EQ(brand[47], '\0');
}

TEST_F(CpuidTest, TcpuidTakesTwoTypeBitsAndStaysUnknownWithoutCpuid) {
  cpu.Set(0x80000001, {0x0000F000, 0, 0, 0});
  EXPECT_EQ(TCPUID(Cpu()).ProcessorType, 3);
  cpu.Set(0x80000001, {0x00003000, 0, 0, 0});
  EXPECT_EQ(TCPUID(Cpu()).ProcessorType, 3);

  cpu.Vendor("GenuineIntel").Set(0x80000001, {0x00000F5A, 0, 0, 0xFFFFFFFF});
  cpu.id_flag_toggles = false;
  TCPUID absent(Cpu());
  EXPECT_FALSE(absent.Available);
  EXPECT_EQ(absent.VendorName, "unknown");
  EXPECT_EQ(absent.Family, 0);
  EXPECT_EQ(absent.Flags[0], 0);
  EXPECT_EQ(ReadExtendedFeatures(Cpu()).ExtFamily, 0);
}

TEST_F(CpuidTest, RecordedPentium4) {
  UseDump("intel/pentium-4-1.60-northwood.txt");
  EXPECT_EQ(ReadMaxStandardLeaf(Cpu()), 2);
  EXPECT_EQ(ReadVendorString(Cpu()), "GenuineIntel");
  EXPECT_EQ(ReadSignature(Cpu()).Family, 15);
  EXPECT_EQ(ReadSignature(Cpu()).Model, 2);
  EXPECT_EQ(ReadSignature(Cpu()).Stepping, 4);
  EXPECT_EQ(ReadSignature(Cpu()).BrandIndex, 9);
  EXPECT_EQ(GetInstructionSet(ReadFeatureFlags(Cpu()), ReadExtendedFeatures(Cpu())), "X86-(IA32)");
  EXPECT_EQ(ReadBrandString(Cpu()),
            std::string(14, ' ') + "Intel(R) Pentium(R) 4 CPU 1.60GHz" + std::string(1, '\0'));
}

TEST_F(CpuidTest, VendorStringsNameTheirMakers) {
  struct Case {
    const char* text;
    Vendor vendor;
  };
  const Case cases[] = {
      {"GenuineIntel", Vendor::kIntel},   {"AuthenticAMD", Vendor::kAmd},
      {"HygonGenuine", Vendor::kHygon},   {"CyrixInstead", Vendor::kCyrix},
      {"  Shanghai  ", Vendor::kZhaoxin}, {"GenuineTMx86", Vendor::kOther},
      // One byte off is another maker's string, or none.
      {"AuthenticAMd", Vendor::kOther},
  };
  for (const Case& c : cases) {
    cpu.Vendor(c.text);
    EXPECT_EQ(ReadVendor(Cpu()), c.vendor) << c.text;
  }
  EXPECT_TRUE(IsAmdLike(Vendor::kHygon));
  EXPECT_FALSE(IsAmdLike(Vendor::kIntel));
}

TEST(DisplaySignature, AddsExtendedFieldsOnlyWhereVendorsDo) {
  const DisplaySignature zen5 = DecodeDisplaySignature(0x00B40F40);
  EXPECT_EQ(zen5.family, 0x1A);
  EXPECT_EQ(zen5.model, 0x44);
  EXPECT_EQ(zen5.stepping, 0);
  const DisplaySignature raptor = DecodeDisplaySignature(0x000B0671);
  EXPECT_EQ(raptor.family, 6);
  EXPECT_EQ(raptor.model, 0xB7);
  EXPECT_EQ(raptor.base_model, 7);
  EXPECT_EQ(raptor.stepping, 1);
  // Family 5 keeps its 4-bit model even with extended bits set.
  const DisplaySignature p5 = DecodeDisplaySignature(0x00010543);
  EXPECT_EQ(p5.family, 5);
  EXPECT_EQ(p5.model, 4);
}

}  // namespace
