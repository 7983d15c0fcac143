// Names of the kinds of core: every recorded processor of today names each of its kinds, the
// period's none, and the rows that read more than the signature pick the right name.
#include "knowledge/core_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "cpu/machine.h"
#include "cpu/topology.h"
#include "knowledge/identity.h"
#include "support/dump_fixture.h"

namespace {

// Every dump in tests/data, the one-CPU dumps and the whole machines alike: a processor of
// today names every kind of core it reports, and a period one names none, as the period tables
// alone describe it.
TEST(CoreNames, EveryRecordedProcessorOfTodayNamesEachKindOfCore) {
  const std::filesystem::path root = TestDataPath("");
  int of_today = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
    const std::string dump = std::filesystem::relative(entry.path(), root).generic_string();
    SCOPED_TRACE(dump);
    const Machine machine = ReadMachineDump(entry.path().string());
    ASSERT_FALSE(machine.cpus.empty());
    const ProcessorIdentity identity = Identify(machine.cpus.front());
    const bool today = identity.of_today;
    of_today += today;
    const ProcessorTopology topology = NameCoreKinds(ComputeTopology(machine), machine, identity);
    ASSERT_FALSE(topology.core_types.empty());
    for (const CoreKindGroup& kind : topology.core_types) {
      SCOPED_TRACE(CoreKindName(kind.type));
      EXPECT_EQ(kind.core.empty(), !today) << kind.core;
    }
  }
  EXPECT_GE(of_today, 80);  // the modern folders, the whole machines and the modern period ones
}

// Signatures no dump here shows, and the rows that take more than family and model.
TEST(CoreNames, NamesBySignatureKindAndBrand) {
  using enum CoreKind;
  struct Case {
    const char* vendor;
    uint32_t eax;
    CoreKind kind;
    const char* brand;
    std::string_view name;
  };
  // clang-format off
  const Case cases[] = {
      // Raptor Lake-P and the Raptor Lake-S C0 die: Golden Cove, as their leaf 4 says.
      {"GenuineIntel", 0xB06A3, kPerformance,       "", "Golden Cove"},
      {"GenuineIntel", 0xB06F2, kPerformance,       "", "Golden Cove"},
      {"GenuineIntel", 0xB0671, kPerformance,       "", "Raptor Cove"},
      {"GenuineIntel", 0xB0674, kEfficient,         "", "Gracemont"},     // Bartlett Lake hybrid
      {"GenuineIntel", 0xC06C3, kLowPowerEfficient, "", "Darkmont"},      // Panther Lake
      {"GenuineIntel", 0xE0650, kPerformance,       "", "Cougar Cove"},   // Panther Lake-R
      {"GenuineIntel", 0xB0650, kLowPowerEfficient, "", "Crestmont"},     // Arrow Lake-U
      {"GenuineIntel", 0x300F10, kPerformance,      "", "Coyote Cove"},   // Nova Lake: family 18
      {"GenuineIntel", 0x300F30, kEfficient,        "", "Arctic Wolf"},
      {"GenuineIntel", 0x400F10, kGeneral,          "", "Panther Cove"},  // Diamond Rapids
      {"GenuineIntel", 0x60663, kGeneral,           "", "Palm Cove"},
      {"AuthenticAMD", 0xA70FC0, kGeneral,          "", "Zen 4 / Zen 4c"},
      {"AuthenticAMD", 0xB10F00, kGeneral,          "", "Zen 5c"},        // Turin Dense
      {"AuthenticAMD", 0xB50F00, kGeneral,          "", "Zen 6"},
      {"AuthenticAMD", 0x850F00, kGeneral,          "", "Zen"},           // Subor Z+
      {"AuthenticAMD", 0x880F40, kGeneral,          "", "Zen 2"},         // 4800S kit
      {"AuthenticAMD", 0xC00F00, kGeneral,          "", ""},              // no family 1Bh yet
      // Centaur and Zhaoxin name die and core alike, by the brand's series.
      {"CentaurHauls", 0x307B2, kGeneral, "ZHAOXIN KaiXian KX-6000G/4@2.6GHz", "LuJiaZui"},
      {"  Shanghai  ", 0x607B1, kGeneral, "ZHAOXIN KaiXian KX-7000",           "Century Avenue"},
      {"CentaurHauls", 0x6FE, kGeneral,   "ZHAOXIN KaiXian ZX-C",              "ZhangJiang"},
      {"CentaurHauls", 0x7B2, kGeneral,   "",                                  ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vendor << " " << std::hex << c.eax << " " << c.brand);
    FakeCpu cpu;
    cpu.Vendor(c.vendor).Signature(c.eax);
    const std::string brand = std::string(c.brand) + std::string(48, '\0');
    for (uint32_t i = 0; i < 3; ++i) {
      uint32_t words[4];
      std::memcpy(words, brand.data() + 16 * i, 16);
      cpu.Set(0x80000002 + i, {words[0], words[1], words[2], words[3]});
    }
    cpu.Set(0x80000000, {0x80000004, 0, 0, 0});
    EXPECT_EQ(CoreName(cpu.State(), c.kind, Identify(cpu.State())), c.name);
  }
}

}  // namespace
