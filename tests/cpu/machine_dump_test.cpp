// A machine written as a dump and read back answers as it did, for every recorded fixture and
// for this machine read live.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cpu/machine.h"
#include "platform/cpuid_dump.h"
#include "program/command_line.h"
#include "support/dump_fixture.h"

namespace {

// Which CPU, and which leaf and sub-leaf, where two machines first differ; "" where they agree.
std::string FirstDifference(const Machine& a, const Machine& b) {
  if (a.cpus.size() != b.cpus.size()) return "CPU counts differ";
  for (size_t i = 0; i < a.cpus.size(); ++i) {
    const std::string cpu = "CPU " + std::to_string(a.numbers[i]);
    if (a.numbers[i] != b.numbers[i]) return cpu + ": numbered " + std::to_string(b.numbers[i]);
    const auto x = a.cpus[i].Leaves();
    const auto y = b.cpus[i].Leaves();
    if (x.size() != y.size()) return cpu + ": line counts differ";
    for (size_t j = 0; j < x.size(); ++j) {
      if (x[j].leaf != y[j].leaf || x[j].subleaf != y[j].subleaf || x[j].regs != y[j].regs) {
        return cpu + ": leaf " + std::to_string(x[j].leaf) + "." + std::to_string(x[j].subleaf);
      }
    }
  }
  return "";
}

// The dump a program saves of `machine`, as halvane-report --save-dump and the support mail do.
std::string Saved(const Machine& machine, DumpedLeaves which = DumpedLeaves::kAll) {
  return DumpText(DumpedCpus(machine, which),
                  SavedDumpTitle(ProgramVersion("halvane-report"),
                                 which == DumpedLeaves::kWithoutSerialNumber));
}

Machine ReadBack(const std::string& text) {
  return MachineFromDump(ParseMachineDump(text, "written"));
}

TEST(MachineDumpFile, EveryFixtureReadsBackAsItWasRead) {
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TestDataPath(""))) {
    if (entry.path().extension() != ".txt") continue;
    const Machine machine = ReadMachineDump(entry.path().string());
    const std::string text = Saved(machine);
    EXPECT_EQ(FirstDifference(machine, ReadBack(text)), "") << entry.path();
    ++count;
  }
  EXPECT_GT(count, 100);
}

TEST(MachineDumpFile, ThisMachineReadsBackAsItWasRead) {
  const Machine machine = ReadLiveMachine();
  ASSERT_FALSE(machine.cpus.empty());
  EXPECT_EQ(FirstDifference(machine, ReadBack(Saved(machine))), "");
}

// The processor serial number (leaf 3) stays out of a dump that leaves the machine; everything
// else is kept, and the first line says what is missing.
TEST(MachineDumpFile, TheSerialNumberCanBeLeftOut) {
  const Machine machine = ReadMachineDump(TestDataPath("intel/pentium-iii-katmai.txt"));
  ASSERT_TRUE(machine.cpus[0].Has(3));
  const std::string text = Saved(machine, DumpedLeaves::kWithoutSerialNumber);
  EXPECT_NE(text.substr(0, text.find('\n')).find("leaf 3 left out"), std::string::npos) << text;
  const Machine sent = ReadBack(text);
  EXPECT_FALSE(sent.cpus[0].Has(3));
  EXPECT_EQ(sent.cpus[0].Leaves().size() + 1, machine.cpus[0].Leaves().size());
  EXPECT_EQ(sent.cpus[0].Leaf(1), machine.cpus[0].Leaf(1));
}

}  // namespace
