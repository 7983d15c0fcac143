// Reading a CPU once: each leaf and sub-leaf executed once, lists bounded, dumps kept as recorded.
#include "cpu/snapshot.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "support/dump_fixture.h"

namespace {

// Answers from a dump and counts every execution by leaf and sub-leaf.
class CountingSource final : public CpuidSource {
 public:
  explicit CountingSource(CpuidSource& inner) : inner_(inner) {}
  CpuidRegisters Execute(uint32_t leaf, uint32_t subleaf) override {
    ++counts[{leaf, subleaf}];
    return inner_.Execute(leaf, subleaf);
  }
  bool IdFlagToggles() override { return inner_.IdFlagToggles(); }
  std::map<std::pair<uint32_t, uint32_t>, int> counts;

 private:
  CpuidSource& inner_;
};

// Answers the same registers for every leaf and sub-leaf: a processor claiming everything.
class NonsenseSource final : public CpuidSource {
 public:
  CpuidRegisters Execute(uint32_t, uint32_t) override { return {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}; }
  bool IdFlagToggles() override { return true; }
};

TEST(Snapshot, ReadsEachLeafOnceAndAnswersAsTheSource) {
  for (const char* dump_name : {"intel/core-i7-13700k.txt", "amd-modern/epyc-7551p-naples.txt",
                                "intel/pentium-4-1.60-northwood.txt"}) {
    SCOPED_TRACE(dump_name);
    DumpCpuidSource dump = DumpCpuidSource::FromFile(TestDataPath(dump_name));
    CountingSource counting(dump);
    const CpuidState cpu = ReadCpuidState(counting);
    for (const auto& [key, count] : counting.counts) EXPECT_EQ(count, 1) << std::hex << key.first;
    EXPECT_EQ(cpu.Leaves().size(), counting.counts.size());
    // Every leaf the processor reports, with the sub-leaves the dump recorded for the lists
    // that end by themselves.
    for (uint32_t leaf = 0; leaf <= cpu.MaxStandardLeaf(); ++leaf) {
      EXPECT_TRUE(cpu.Has(leaf)) << leaf;
      EXPECT_EQ(cpu.Leaf(leaf), dump.Execute(leaf, 0)) << leaf;
    }
    for (uint32_t leaf = 0x80000000; leaf <= cpu.MaxExtendedLeaf(); ++leaf) {
      EXPECT_EQ(cpu.Leaf(leaf), dump.Execute(leaf, 0)) << std::hex << leaf;
    }
    for (uint32_t sub = 0; sub < 8; ++sub) {
      EXPECT_EQ(cpu.Leaf(4, sub), dump.Execute(4, sub)) << sub;
    }
  }
}

TEST(Snapshot, AProcessorClaimingEverythingIsStillReadInBoundedTime) {
  NonsenseSource nonsense;
  CountingSource counting(nonsense);
  const CpuidState cpu = ReadCpuidState(counting);
  EXPECT_LT(cpu.Leaves().size(), 4096u);
  EXPECT_EQ(cpu.MaxStandardLeaf(), 0xFFFFFFFFu);  // answered as given, read only so far
  EXPECT_FALSE(cpu.Has(0x100));
  EXPECT_FALSE(cpu.Has(0x80000100));
}

TEST(Snapshot, WithoutCpuidNothingIsExecuted) {
  FakeCpu fake;
  fake.id_flag_toggles = false;
  CountingSource counting(fake);
  const CpuidState cpu = ReadCpuidState(counting);
  EXPECT_FALSE(cpu.HasCpuid());
  EXPECT_TRUE(counting.counts.empty());
  EXPECT_EQ(cpu.Leaf(0), CpuidRegisters{});
}

TEST(Snapshot, ADumpIsKeptLineForLine) {
  const DumpCpuidSource dump = DumpCpuidSource::FromText(
      "CPUID 00000000: 00000001-756E6547-6C65746E-49656E69\n"
      "CPUID 00000004: 00000121-01C0003F-0000003F-00000000\n"
      "CPUID 00000004: 00000000-00000000-00000000-00000000\n"
      "CPUID 00000005: 00000040-00000040-00000003-00000010\n",
      "dump");
  const CpuidState cpu = CpuidStateFromDump(dump);
  EXPECT_TRUE(cpu.HasCpuid());
  EXPECT_EQ(cpu.Leaf(4, 0).eax, 0x121u);
  EXPECT_TRUE(cpu.Has(4, 1));
  EXPECT_FALSE(cpu.Has(4, 2));
  EXPECT_EQ(cpu.SubleafCount(4), 2u);
  EXPECT_EQ(cpu.Leaf(5).eax, 0x40u);  // beyond leaf 0's claim, but recorded
  EXPECT_EQ(cpu.MaxExtendedLeaf(), 0u);
}

}  // namespace
