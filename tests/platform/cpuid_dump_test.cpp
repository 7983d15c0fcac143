// Reading recorded CPUID dumps, and what a malformed one says.
#include "platform/cpuid_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/dump_fixture.h"

namespace {

TEST(CpuidDump, AnswersSubLeavesInOrderFromTheFirstCpuAndZerosElsewhere) {
  auto dump = DumpCpuidSource::FromText(
      "------[ Logical CPU #0 ]------\r\n"
      "CPUID 00000000: 00000004-756e6547-6C65746E-49656E69\r\n"
      "CPUID 00000004: 00000001-00000002-00000003-00000004 [SL 00]\r\n"
      "CPUID 00000004: 0000000A-0000000B-0000000C-0000000D [SL 01]\r\n"
      "some trailing remark\n"
      "------[ Logical CPU #1 ]------\n"
      "CPUID 00000001: 11111111-11111111-11111111-11111111\n",
      "mem");
  EXPECT_EQ(dump.Execute(0, 0), (CpuidRegisters{4, 0x756E6547, 0x6C65746E, 0x49656E69}));
  EXPECT_EQ(dump.Execute(4, 0), (CpuidRegisters{1, 2, 3, 4}));
  EXPECT_EQ(dump.Execute(4, 1), (CpuidRegisters{0xA, 0xB, 0xC, 0xD}));
  EXPECT_EQ(dump.Execute(4, 2), CpuidRegisters{});
  EXPECT_EQ(dump.Execute(1, 0), CpuidRegisters{});
  EXPECT_TRUE(dump.IdFlagToggles());
}

TEST(CpuidDump, MalformedInputNamesFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"CPUID 00000000: 00000004-756E6547-6C65746E-49656E69\nCPUID 00000001: 00000F24-0001\n",
       "d.txt:2: malformed CPUID line"},
      {"CPUID 0000000: 00000004-756E6547-6C65746E-49656E69\n", "d.txt:1: malformed"},
      {"CPUID 00000000: 0000000G-756E6547-6C65746E-49656E69\n", "d.txt:1: malformed"},
      {"CPUID 00000000: 00000004 756E6547 6C65746E 49656E69\n", "d.txt:1: malformed"},
      {"hello\nworld\n", "d.txt: no CPUID lines"},
      {"", "d.txt: no CPUID lines"},
  };
  for (const Case& c : cases) {
    try {
      DumpCpuidSource::FromText(c.text, "d.txt");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const DumpError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(CpuidDump, UnreadableFilesAreErrorsNamingThePath) {
  auto folder = std::filesystem::temp_directory_path();
  EXPECT_THROW(DumpCpuidSource::FromFile(folder.string()), DumpError);
  try {
    DumpCpuidSource::FromFile("/nonexistent/dump.txt");
    ADD_FAILURE();
  } catch (const DumpError& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/dump.txt"), std::string::npos);
  }
}

// The same two CPUs in both layouts: the n-th line of a leaf in a "Logical CPU" block is
// sub-leaf n - 1; the raw layout writes the sub-leaf out.
TEST(MachineDump, BothLayoutsGiveEachCpuItsLines) {
  const char* const layouts[] = {
      "------[ Logical CPU #0 ]------\n"
      "CPUID 00000000: 0000000B-756E6547-6C65746E-49656E69\n"
      "CPUID 0000000B: 00000001-00000002-00000100-00000000\n"
      "CPUID 0000000B: 00000004-00000008-00000201-00000000\n"
      "------[ Logical CPU #1 ]------\r\n"
      "CPUID 00000000: 0000000B-756E6547-6C65746E-49656E69\r\n"
      "CPUID 0000000B: 00000001-00000002-00000100-00000001 [SL 00]\r\n"
      "CPUID 0000000B: 00000004-00000008-00000201-00000001 [SL 01]\r\n",
      "CPU 0:\n"
      "   0x00000000 0x00: eax=0x0000000b ebx=0x756e6547 ecx=0x6c65746e edx=0x49656e69\n"
      "   0x0000000b 0x00: eax=0x00000001 ebx=0x00000002 ecx=0x00000100 edx=0x00000000\n"
      "   0x0000000b 0x01: eax=0x00000004 ebx=0x00000008 ecx=0x00000201 edx=0x00000000\n"
      "CPU 1:\r\n"
      "   0x00000000 0x00: eax=0x0000000b ebx=0x756e6547 ecx=0x6c65746e edx=0x49656e69\r\n"
      "   0x0000000b 0x00: eax=0x00000001 ebx=0x00000002 ecx=0x00000100 edx=0x00000001\r\n"
      "   0x0000000b 0x01: eax=0x00000004 ebx=0x00000008 ecx=0x00000201 edx=0x00000001 \r\n",
  };
  for (const char* text : layouts) {
    SCOPED_TRACE(text);
    const std::vector<DumpedCpu> cpus = ParseMachineDump(text, "mem");
    ASSERT_EQ(cpus.size(), 2u);
    for (uint32_t n = 0; n < 2; ++n) {
      EXPECT_EQ(cpus[n].number, n);
      ASSERT_EQ(cpus[n].leaves.size(), 3u);
      EXPECT_EQ(cpus[n].leaves[0].registers.eax, 0xBu);
      EXPECT_EQ(cpus[n].leaves[2].leaf, 0xBu);
      EXPECT_EQ(cpus[n].leaves[2].subleaf, 1u);
      EXPECT_EQ(cpus[n].leaves[2].registers, (CpuidRegisters{4, 8, 0x201, n}));
    }
  }
  // One CPU without a header, and the tool's header for a single CPU.
  EXPECT_EQ(ParseMachineDump("CPUID 00000000: 00000001-00000002-00000003-00000004\n", "m").size(),
            1u);
  const auto one = ParseMachineDump(
      "CPU:\n   0x00000000 0x00: eax=0x00000001 ebx=0x00000002 ecx=0x00000003 edx=0x00000004\n",
      "m");
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].leaves[0].registers, (CpuidRegisters{1, 2, 3, 4}));
}

TEST(MachineDump, MalformedInputIsOneClearError) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      // Later CPUs are held to the same form as the first.
      {"------[ Logical CPU #0 ]------\nCPUID 00000000: 00000001-00000002-00000003-00000004\n"
       "------[ Logical CPU #1 ]------\nCPUID 00000000: 00000001-0000000200000003-00000004\n",
       "d.txt:4: malformed CPUID line"},
      {"CPU 0:\n   0x00000000 0x00: eax=0x00000001 ebx=0x00000002 ecx=0x00000003\n",
       "d.txt:2: malformed raw CPUID line"},
      {"CPU 0:\n   0x00000000 0x: eax=0x00000001 ebx=0x00000002 ecx=0x00000003 edx=0x00000004\n",
       "d.txt:2: malformed raw"},
      {"CPU 0:\n   0x0000000 0x00: eax=0x00000001 ebx=0x00000002 ecx=0x00000003 edx=0x00000004\n",
       "d.txt:2: malformed raw"},
      {"CPU 0:\n   0x00000000 0x00: eax=0x00000001 ebx=0x00000002 ecx=0x00000003 edx=0x00000004 "
       "x\n",
       "d.txt:2: malformed raw"},
      {"CPU 0:\n   0x00000004 0x100: eax=0x00000001 ebx=0x00000002 ecx=0x00000003 edx=0x00000004\n",
       "d.txt:2: sub-leaf 256 is beyond"},
      {"CPUID 00000000: 00000001-00000002-00000003-00000004\n"
       "   0x00000000 0x00: eax=0x00000001 ebx=0x00000002 ecx=0x00000003 edx=0x00000004\n",
       "d.txt:2: mixes"},
      {"------[ Logical CPU #0 ]------\nCPUID 00000000: 00000001-00000002-00000003-00000004\n"
       "------[ Logical CPU #1 ]------\n------[ Logical CPU #2 ]------\n"
       "CPUID 00000000: 00000001-00000002-00000003-00000004\n",
       "d.txt:3: logical CPU 1 has no CPUID lines"},
      {"CPU 0:\n", "d.txt: no CPUID lines"},
      {"", "d.txt: no CPUID lines"},
  };
  for (const Case& c : cases) {
    try {
      ParseMachineDump(c.text, "d.txt");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const DumpError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

// The first CPU of a raw dump recorded on this workplace's machine answers as the processor
// did, and holds only what was recorded: the tool leaves out sub-leaves the processor skips
// (leaf 0Dh's 3 and 4 here).
TEST(MachineDump, ARawDumpIsAlsoAOneCpuSource) {
  const std::string path = TestDataPath("whole-machine/epyc-virtual-2t-cpuid-r.txt");
  DumpCpuidSource dump = DumpCpuidSource::FromFile(path);
  EXPECT_EQ(dump.Execute(0, 0).ebx, 0x68747541u);  // "Auth"
  EXPECT_EQ(dump.Execute(0xD, 5), (CpuidRegisters{0x40, 0x340, 0, 0}));
  EXPECT_EQ(dump.Execute(0xD, 3), CpuidRegisters{});
  EXPECT_EQ(dump.Execute(0xD, 8), CpuidRegisters{});
  const std::vector<DumpedCpu> cpus = ReadMachineDumpFile(path);
  ASSERT_EQ(cpus.size(), 2u);
  EXPECT_EQ(dump.Cpu().leaves.size(), cpus[0].leaves.size());
  for (const DumpedLeaf& line : dump.Cpu().leaves) {
    EXPECT_FALSE(line.leaf == 0xD && (line.subleaf == 3 || line.subleaf == 4));
  }
}

// A two-socket machine of 384 threads fits the file limit with room to spare.
TEST(MachineDump, TheLargestWholeMachineFitsTheLimit) {
  const std::string path = TestDataPath("whole-machine/epyc-genoa-384t.txt");
  EXPECT_LT(std::filesystem::file_size(path) * 4, kDumpLimits.max_bytes);
  const std::vector<DumpedCpu> cpus = ReadMachineDumpFile(path);
  ASSERT_EQ(cpus.size(), 384u);
  EXPECT_EQ(cpus.back().number, 383u);
}

TEST(CpuidDump, EveryShippedDumpParses) {
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TestDataPath(""))) {
    if (entry.path().extension() != ".txt") continue;
    auto dump = DumpCpuidSource::FromFile(entry.path().string());
    EXPECT_FALSE(dump.Cpu().leaves.empty());
    ++count;
  }
  EXPECT_GT(count, 100);
}

}  // namespace
