// The core architecture texts.
#include "knowledge/identity.h"

#include <gtest/gtest.h>

#include <string>

#include "cpu/processor_query.h"
#include "support/dump_fixture.h"

namespace {

using TextField = std::string CoreDetails::*;

constexpr TextField kAllSeven[] = {&CoreDetails::GenericDetail,     &CoreDetails::SpecificDetails,
                                   &CoreDetails::Registers,         &CoreDetails::PipelineDepth,
                                   &CoreDetails::InstructionDecode, &CoreDetails::ExecutionUnits,
                                   &CoreDetails::ExecutionSpeed};

// What an earlier activation left, so that "no change" is visible.

// Each set told apart by its second text; nullptr: all seven fields keep their values.
constexpr const char* kAmdFamily6 =
    "72 MOP Entry ROB/ICU, 18 MOP Entry Integer Scheduler,36 MOP Entry FP Scheduler";
constexpr const char* kIntelFamily6 = "20 Entry RS, 40 Entry ROB";
constexpr const char* kIntelFamily15 =
    "up to 126 \xB5OPs In-flight,up to 48 Loads In-flight, up to 24 Stores In-Flight ";
constexpr const char* kNone = nullptr;

class CoreDetailsTest : public RecordTest {
 protected:
  CoreDetailsTest() { Use(cpu_); }
  // A vendor and leaf-1 EAX.
  void Load(const char* vendor, uint32_t eax) { cpu_.Vendor(vendor).Signature(eax); }
  // Either all seven texts hold one set or all seven are empty.
  void ExpectSet(const char* specific_details) {
    const CoreDetails details = Identify(Cpu()).core_details;
    if (specific_details == kNone) {
      for (TextField field : kAllSeven) EXPECT_EQ(details.*field, "");
      return;
    }
    EXPECT_EQ(details.SpecificDetails, specific_details);
    for (TextField field : kAllSeven) EXPECT_NE(details.*field, "");
  }
  FakeCpu cpu_;
};

TEST_F(CoreDetailsTest, SetChosenByVendorAndFamily) {
  struct Case {
    const char* vendor;
    uint32_t eax;
    const char* specific_details;
  };
  const Case cases[] = {
      {"AuthenticAMD", 0x612, kAmdFamily6},    {"AuthenticAMD", 0x6A0, kAmdFamily6},
      {"AuthenticAMD", 0x580, kNone},          {"AuthenticAMD", 0xF48, kNone},
      {"GenuineIntel", 0x68A, kIntelFamily6},  {"GenuineIntel", 0x6D6, kIntelFamily6},
      {"GenuineIntel", 0xF24, kIntelFamily15}, {"GenuineIntel", 0x543, kNone},
      {"GenuineIntel", 0x700, kNone},          {"CyrixInstead", 0x600, kNone},
      {"CentaurHauls", 0x6A9, kNone},          {"CentaurHauls", 0xF00, kNone},
      {"authenticAMD", 0x680, kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vendor << " " << std::hex << c.eax);
    Load(c.vendor, c.eax);
    ExpectSet(c.specific_details);
  }
}

TEST_F(CoreDetailsTest, TextsKeepTheirExactBytes) {
  struct Case {
    const char* vendor;
    uint32_t eax;
    TextField field;
    const char* text;
  };
  const Case cases[] = {
      {"AuthenticAMD", 0x680, &CoreDetails::Registers,
       "32 Bit Integer, 80 Bit FP, 64 Bit MM, 24 Entry 32 Bit 9xRead 8xWrite IFFRF (Integer RAT), "
       "88 Entry 90 Bit 5xRead 5xWrite FPRF (FP RAT)"},
      {"AuthenticAMD", 0x680, &CoreDetails::InstructionDecode,
       "Direct and Vector Path,up to 3x IA-32/Cycle ,up to 3x MOPs/Cycle,up to 6x ROPs/Cycle"},
      {"GenuineIntel", 0x68A, &CoreDetails::InstructionDecode,
       "3x IA-32/Cycle, 6x (4+1+1) \xB5OPs/Cycle"},
      {"GenuineIntel", 0x68A, &CoreDetails::ExecutionUnits,
       "2x ALU/MMX/SSE, Load, Store Adress, Store Data, Pipelined FPU"},
      {"GenuineIntel", 0x68A, &CoreDetails::ExecutionSpeed, "Up to 5 \xB5OPs/Cycle"},
      {"GenuineIntel", 0xF24, &CoreDetails::Registers,
       "32 Bit Integer, 80 Bit FP, 64 Bit MM, 128 Bit SSE and SSE2, 128 Entry Integer Register "
       "File, ??? Entry FP Register File "},
      {"GenuineIntel", 0xF24, &CoreDetails::PipelineDepth,
       "20 Stages (excludes ??? Decode Stages before Trace Cache)"},
      {"GenuineIntel", 0xF24, &CoreDetails::ExecutionUnits,
       "Port 0: Double-pumped ALU, FP Move/Store/FXCH, Port 1: Double-pumped ALU, Slow ALU, FP "
       "Execute, Port 2: Load, Port 3: Store "},
      {"GenuineIntel", 0xF24, &CoreDetails::ExecutionSpeed, "up to 6 \xB5OPs/Cycle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Load(c.vendor, c.eax);
    EXPECT_EQ(Identify(Cpu()).core_details.*c.field, c.text);
  }
}

TEST_F(CoreDetailsTest, RecordedProcessors) {
  struct Case {
    const char* dump;
    const char* specific_details;
  };
  const Case cases[] = {
      {"intel/pentium-4-1.60-northwood.txt", kIntelFamily15},
      {"intel/pentium-iii-coppermine-68a.txt", kIntelFamily6},
      {"amd/athlon-xp-2200-thoroughbred-a.txt", kAmdFamily6},
      {"amd/k6-2-chomper.txt", kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dump);
    UseDump(c.dump);
    ExpectSet(c.specific_details);
  }
}

}  // namespace
