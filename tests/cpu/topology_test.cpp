// Counting whole machines from their dumps, one-CPU dumps as one package, and kinds of core.
#include "cpu/topology.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "knowledge/core_names.h"
#include "support/dump_fixture.h"

namespace {

struct Kind {
  CoreKind type;
  std::string_view core;
  int cores, threads;
  std::optional<uint32_t> max_mhz;
};

struct WholeMachine {
  const char* file;  // under tests/data/whole-machine
  int packages, cores, threads;
  std::vector<Kind> kinds;
};

using enum CoreKind;

// The counts and kinds from the vendors' product pages, as the dumps' README lists them; the
// rated clocks as each kind's leaf 16h states them (AMD's parts have no leaf 16h).
const WholeMachine kMachines[] = {
    {"core-i9-12900k.txt",
     1,
     16,
     24,
     {{kPerformance, "Golden Cove", 8, 16, 5200}, {kEfficient, "Gracemont", 8, 8, 3900}}},
    {"core-i9-12900k-e-cores-off.txt", 1, 8, 16, {{kPerformance, "Golden Cove", 8, 16, 5200}}},
    {"core-i9-13900k.txt",
     1,
     24,
     32,
     {{kPerformance, "Raptor Cove", 8, 16, 5800}, {kEfficient, "Gracemont", 16, 16, 4300}}},
    {"core-ultra-7-155h.txt",
     1,
     16,
     22,
     {{kPerformance, "Redwood Cove", 6, 12, 4800},
      {kEfficient, "Crestmont", 8, 8, 3800},
      {kLowPowerEfficient, "Crestmont", 2, 2, 3800}}},
    {"core-ultra-9-288v.txt",
     1,
     8,
     8,
     {{kPerformance, "Lion Cove", 4, 4, 5100}, {kLowPowerEfficient, "Skymont", 4, 4, 3700}}},
    {"core-ultra-7-265k.txt",
     1,
     20,
     20,
     {{kPerformance, "Lion Cove", 8, 8, 5500}, {kEfficient, "Skymont", 12, 12, 4600}}},
    {"xeon-sapphire-rapids-72t.txt", 1, 36, 72, {{kGeneral, "Golden Cove", 36, 72, 4800}}},
    {"ryzen-9-7950x.txt", 1, 16, 32, {{kGeneral, "Zen 4", 16, 32, std::nullopt}}},
    {"strix-point-24t.txt",
     1,
     12,
     24,
     {{kPerformance, "Zen 5", 4, 8, std::nullopt}, {kEfficient, "Zen 5c", 8, 16, std::nullopt}}},
    {"epyc-genoa-384t.txt", 2, 192, 384, {{kGeneral, "Zen 4", 192, 384, std::nullopt}}},
    // Recorded here with the cpuid tool: the hypervisor leaves 0Bh and 8000001Eh empty, so
    // the legacy leaves place its two CPUs (lscpu: one socket, two cores).
    {"epyc-virtual-2t-cpuid-r.txt", 1, 2, 2, {{kGeneral, "Zen 5", 2, 2, std::nullopt}}},
};

TEST(Topology, WholeMachineDumpsCountAsTheVendorsSay) {
  for (const WholeMachine& expected : kMachines) {
    SCOPED_TRACE(expected.file);
    const Machine machine =
        ReadMachineDump(TestDataPath(std::string("whole-machine/") + expected.file));
    const ProcessorTopology topology =
        NameCoreKinds(ComputeTopology(machine), machine, Identify(machine.cpus.front()));
    EXPECT_EQ(topology.packages, expected.packages);
    EXPECT_EQ(topology.cores, expected.cores);
    EXPECT_EQ(topology.threads, expected.threads);
    ASSERT_EQ(topology.core_types.size(), expected.kinds.size());
    for (size_t i = 0; i < expected.kinds.size(); ++i) {
      const CoreKindGroup& kind = topology.core_types[i];
      SCOPED_TRACE(CoreKindName(kind.type));
      EXPECT_EQ(kind.type, expected.kinds[i].type);
      EXPECT_EQ(kind.core, expected.kinds[i].core);
      EXPECT_EQ(kind.cores, expected.kinds[i].cores);
      EXPECT_EQ(kind.threads, expected.kinds[i].threads);
      EXPECT_EQ(kind.max_mhz, expected.kinds[i].max_mhz);
      // The CPU named for the kind is one of that kind.
      ASSERT_TRUE(kind.cpu.has_value());
      EXPECT_EQ(CoreKindOf(machine.cpus.at(*kind.cpu)), kind.type);
    }
  }
}

TEST(Topology, DiesComeFromTheDieLevel) {
  // Two packages of two dies of two cores of two threads, in leaf 1Fh: SMT shift 1, core shift
  // 2, die shift 3.
  std::vector<DumpedCpu> cpus;
  for (uint32_t apic = 0; apic < 16; ++apic) {
    cpus.push_back({apic,
                    {{0, 0, {0x1F, 0x756E6547, 0x6C65746E, 0x49656E69}},
                     {0x1F, 0, {1, 2, 0x100, apic}},
                     {0x1F, 1, {2, 4, 0x201, apic}},
                     {0x1F, 2, {3, 8, 0x502, apic}},
                     {0x1F, 3, {0, 0, 3, apic}}}});
  }
  const ProcessorTopology topology = ComputeTopology(MachineFromDump(cpus));
  EXPECT_EQ(topology.packages, 2);
  EXPECT_EQ(topology.dies, 4);
  EXPECT_EQ(topology.cores, 8);
  EXPECT_EQ(topology.threads, 16);
}

// One CPU of a dump is one package, counted as its leaves say, in the kernel's order of leaves.
TEST(Topology, OneCpuDumpsAreOnePackage) {
  struct Case {
    const char* file;
    std::optional<int> cores;
    int threads;
    CoreKind kind;
    std::optional<int> dies;
  };
  const Case cases[] = {
      // Hybrid: the levels count threads of cores of two kinds.
      {"intel/core-i7-13700k.txt", std::nullopt, 24, kPerformance, 1},
      {"amd-modern/epyc-7551p-naples.txt", 32, 64, kGeneral, 1},
      {"intel/pentium-4-1.60-northwood.txt", 1, 1, kGeneral, 1},
      // Hyper-Threading without leaf 4: one core of two threads.
      {"intel/pentium-4-2.80-northwood.txt", 1, 2, kGeneral, 1},
      // Leaf 80000026h flags cores of several kinds, all of which run two threads.
      {"amd-modern/ryzen-9-7940h-phoenix.txt", 8, 16, kPerformance, 1},
      // Its die level claims 96 threads, more than leaf 1 addresses; the core level's 8 hold,
      // and one CPU cannot tell how many dies there are.
      {"other-modern/zhaoxin-kx-7000.txt", 8, 8, kGeneral, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const ProcessorTopology topology = ComputeTopology(ReadMachineDump(TestDataPath(c.file)));
    EXPECT_EQ(topology.packages, 1);
    EXPECT_EQ(topology.dies, c.dies);
    EXPECT_EQ(topology.cores, c.cores);
    EXPECT_EQ(topology.threads, c.threads);
    ASSERT_EQ(topology.core_types.size(), 1u);
    EXPECT_EQ(topology.core_types[0].type, c.kind);
  }
}

}  // namespace
