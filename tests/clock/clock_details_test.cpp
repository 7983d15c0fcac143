// Rated speed, bus clock, overclock figure and L2 speed of recorded processors at a given clock.
#include "clock/clock_details.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "cpu/processor_query.h"
#include "support/dump_fixture.h"

namespace {

constexpr Overclock kNotOver{};

struct DetailsCase {
  const char* name;
  const char* dump;
  double clock_mhz;
  bool micro_op_unit;
  bool rated_from_brand;
  const char* brand_speed;
  const char* multiplier_text;  // null when no row matches
  std::optional<double> sys_clock_mhz;
  std::optional<double> bus_clock_mhz;
  std::optional<Overclock> overclock;
  L2Speed l2_speed;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DetailsCase& c, std::ostream* out) {
  *out << c.name;
}

// clang-format off
const DetailsCase kCases[] = {
    // 1700 / 16 = 106.25, x 4 = 425; 1700 / 1600 = 6.25 % over.
    {"P4a160Overclocked", "intel/pentium-4-1.60-northwood.txt", 1700, true, true, "1.60", "x 16",
     106.25, 425, Overclock{true, 6.25}, L2Speed::FullClock},
    // Above the rated 1600 but not above the threshold 1616.
    {"P4a160BelowThreshold", "intel/pentium-4-1.60-northwood.txt", 1610, true, true, "1.60", "x 16",
     100.625, 402.5, kNotOver, L2Speed::FullClock},
    {"P4a240", "intel/pentium-4-2.40-northwood.txt", 2400, true, true, "2.40", "x 18",
     2400.0 / 18, 2400.0 / 18 * 4, kNotOver, L2Speed::FullClock},
    // 2.66 is not in the table: the lines are enabled but nothing else is written.
    {"P4a266NotInTable", "intel/pentium-4-2.66-northwood.txt", 2660, true, true, "2.66", nullptr,
     std::nullopt, std::nullopt, std::nullopt, L2Speed::FullClock},
    // Family 15 but named otherwise: micro-op unit only.
    {"XeonFamily15", "intel/xeon-3.06-gallatin.txt", 3060, true, false, "", nullptr,
     std::nullopt, std::nullopt, std::nullopt, L2Speed::FullClock},
    {"KatmaiHalfClock", "intel/pentium-iii-katmai.txt", 500, false, false, "", nullptr,
     std::nullopt, std::nullopt, std::nullopt, L2Speed::HalfClock},
    {"ChomperNoL2Speed", "amd/k6-2-chomper.txt", 500, false, false, "", nullptr,
     std::nullopt, std::nullopt, std::nullopt, L2Speed::NotApplicable},
};
// clang-format on

void ExpectOverclock(const std::optional<Overclock>& actual,
                     const std::optional<Overclock>& expected) {
  ASSERT_EQ(actual.has_value(), expected.has_value());
  if (!expected) return;
  EXPECT_EQ(actual->over, expected->over);
  EXPECT_NEAR(actual->percent, expected->percent, 1e-9);
}

// The details of the current processor at a measured clock of `mhz`.
class ClockTest : public RecordTest {
 protected:
  ClockDetails DetailsAt(double mhz) {
    return ComputeClockDetails(Identify(Cpu()), ReadRatedFrequencyLeaf(Cpu()),
                               ProcessorClock{mhz, std::nullopt});
  }
};

class ClockDetailsTest : public ClockTest, public ::testing::WithParamInterface<DetailsCase> {};

TEST_P(ClockDetailsTest, DerivesTheSpeedsFromTheClock) {
  const DetailsCase& c = GetParam();
  UseDump(c.dump);

  ClockDetails details = DetailsAt(c.clock_mhz);

  EXPECT_EQ(details.micro_op_unit, c.micro_op_unit);
  EXPECT_EQ(details.rated_from_brand, c.rated_from_brand);
  EXPECT_EQ(details.brand_speed, c.brand_speed);
  if (c.multiplier_text == nullptr) {
    EXPECT_EQ(details.rated_speed, nullptr);
  } else {
    ASSERT_NE(details.rated_speed, nullptr);
    EXPECT_EQ(details.rated_speed->key, c.brand_speed);
    EXPECT_EQ(details.rated_speed->multiplier_text, c.multiplier_text);
  }
  EXPECT_EQ(details.sys_clock_mhz, c.sys_clock_mhz);
  EXPECT_EQ(details.bus_clock_mhz, c.bus_clock_mhz);
  ExpectOverclock(details.overclock, c.overclock);
  EXPECT_EQ(details.half_clock_mhz, c.clock_mhz / 2);
  EXPECT_EQ(details.l2_speed, c.l2_speed);
  EXPECT_FALSE(details.rated_leaf);
}

INSTANTIATE_TEST_SUITE_P(Clock, ClockDetailsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RatedSpeedFieldsTest : public ClockTest {};

// Leaves 80000002h to 80000004h holding `brand`, padded with NULs to 48 bytes.
void SetBrand(FakeCpu& cpu, std::string brand) {
  brand.resize(48, '\0');
  for (uint32_t leaf = 0; leaf < 3; ++leaf) {
    uint32_t words[4] = {};
    for (size_t i = 0; i < 16; ++i) {
      words[i / 4] |= uint32_t(static_cast<unsigned char>(brand[leaf * 16 + i])) << (8 * (i % 4));
    }
    cpu.Set(0x80000002 + leaf, {words[0], words[1], words[2], words[3]});
  }
}

TEST_F(RatedSpeedFieldsTest, RatedSpeedTextEndsAtANul) {
  FakeCpu cpu;
  cpu.Vendor("GenuineIntel").Signature(0xF24, 0x09);  // family 15, model 2, brand index 9
  SetBrand(cpu, std::string(40, ' ') + "1.6");        // positions 41 to 43, then NUL
  Use(cpu);
  ClockDetails details = DetailsAt(1600);
  EXPECT_TRUE(details.rated_from_brand);
  EXPECT_EQ(details.brand_speed, "1.6");
  EXPECT_EQ(details.rated_speed, nullptr);
}

// Leaf 16h of every recorded processor that states it: base frequency and base over bus.
struct FrequencyCase {
  const char* dump;
  uint32_t base_mhz;
  double multiplier;
};

void PrintTo(const FrequencyCase& c, std::ostream* out) {
  *out << c.dump;
}

// clang-format off
const FrequencyCase kFrequencyCases[] = {
    {"intel-modern/core-i3-n305-alder-lake-n.txt", 1800, 18},
    {"intel-modern/core-i5-1135g7-tiger-lake.txt", 2400, 24},
    {"intel-modern/core-i7-1065g7-ice-lake.txt", 1500, 15},
    {"intel-modern/core-i7-12700h-alder-lake-p.txt", 2700, 27},
    {"intel-modern/core-i7-1365u-raptor-lake-p.txt", 2700, 27},
    {"intel-modern/core-i7-6700k-skylake.txt", 4000, 40},
    {"intel-modern/core-i7-7700k-kaby-lake.txt", 4200, 42},
    {"intel-modern/core-i7-8700k-coffee-lake.txt", 3700, 37},
    {"intel-modern/core-i9-10900k-comet-lake.txt", 3700, 37},
    {"intel-modern/core-i9-11900k-rocket-lake.txt", 3500, 35},
    {"intel-modern/core-i9-12900k-alder-lake.txt", 3200, 32},
    {"intel-modern/core-i9-14900k-raptor-lake.txt", 3200, 32},
    {"intel-modern/core-ultra-7-155h-meteor-lake.txt", 3000, 30},
    {"intel-modern/core-ultra-7-355-panther-lake.txt", 3300, 33},
    {"intel-modern/core-ultra-9-285h-arrow-lake-h.txt", 3700, 37},
    {"intel-modern/core-ultra-9-288v-lunar-lake.txt", 3300, 33},
    {"intel-modern/pentium-silver-n6005-jasper-lake.txt", 2000, 20},
    {"intel-modern/xeon-658x-granite-rapids.txt", 3000, 30},
    {"intel-modern/xeon-gold-6336y-ice-lake-sp.txt", 2400, 24},
    {"intel-modern/xeon-platinum-8160-skylake-sp.txt", 2100, 21},
    {"intel-modern/xeon-platinum-8280-cascade-lake.txt", 2700, 27},
    {"intel-modern/xeon-platinum-8570-emerald-rapids.txt", 2100, 21},
    {"intel-modern/xeon-w9-3475x-sapphire-rapids.txt", 2200, 22},
    {"intel/core-i7-13700k.txt", 3400, 34},
    {"intel/core-i9-9900k.txt", 3600, 36},
    {"intel/core-ultra-7-265k.txt", 3900, 39},
};
// clang-format on

class FrequencyLeafDumpTest : public ClockTest,
                              public ::testing::WithParamInterface<FrequencyCase> {};

TEST_P(FrequencyLeafDumpTest, BaseSpeedAndMultiplier) {
  const FrequencyCase& c = GetParam();
  UseDump(c.dump);
  const ClockDetails details = DetailsAt(1000);
  ASSERT_TRUE(details.rated_leaf);
  EXPECT_EQ(details.rated_leaf->base_mhz, c.base_mhz);
  EXPECT_EQ(details.base_mhz, c.base_mhz);
  EXPECT_EQ(details.multiplier, c.multiplier);
  EXPECT_EQ(details.bus_clock_mhz, 100);
  ExpectOverclock(details.overclock, kNotOver);
}

INSTANTIATE_TEST_SUITE_P(Dumps, FrequencyLeafDumpTest, ::testing::ValuesIn(kFrequencyCases),
                         [](const auto& info) {
                           std::string name = info.param.dump;
                           for (char& ch : name) {
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST_F(RatedSpeedFieldsTest, FrequencyLeafAgainstTheMeasuredClock) {
  struct Case {
    uint32_t max_leaf;
    CpuidRegisters leaf16;
    double clock_mhz;
    std::optional<double> base_mhz;  // empty: the leaf counts as absent
    std::optional<double> multiplier;
    std::optional<Overclock> overclock;
  };
  const Case cases[] = {
      {0x16, {3400, 4500, 100, 0}, 3400, 3400, 34, kNotOver},
      {0x16, {3400, 4500, 100, 0}, 3468, 3400, 34, kNotOver},  // 2 % over: tolerated
      {0x16, {3400, 4500, 100, 0}, 3500, 3400, 34, Overclock{true, 2.9411764705882}},
      {0x16, {3400, 4500, 100, 0}, 2000, 3400, 34, kNotOver},
      {0x16, {2900, 0, 133, 0}, 2900, 2900, 21.8, kNotOver},  // rounded to two decimals
      {0x16, {0xFFFF0D48, 0, 0xFFFF0064, 0}, 3400, 3400, 34, kNotOver},  // reserved bits
      {0x16, {2400, 0, 0, 0}, 2400, 2400, std::nullopt, kNotOver},  // no bus frequency stated
      {0x16, {0, 0, 0, 0}, 2400, std::nullopt, std::nullopt, std::nullopt},  // a leaf of zeros
      {0x16, {0, 4500, 100, 0}, 2400, std::nullopt, std::nullopt, std::nullopt},  // no base
      {0x15, {3400, 4500, 100, 0}, 3400, std::nullopt, std::nullopt, std::nullopt},  // beyond
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.leaf16.eax << " at " << c.clock_mhz);
    FakeCpu cpu;
    cpu.Set(0, {c.max_leaf, 0, 0, 0}).Vendor("GenuineIntel").Signature(Leaf1Eax(6, 0xE));
    cpu.Set(0x16, c.leaf16);
    Use(cpu);
    const ClockDetails details = DetailsAt(c.clock_mhz);
    EXPECT_EQ(details.rated_leaf.has_value(), c.base_mhz.has_value());
    EXPECT_EQ(details.base_mhz, c.base_mhz);
    EXPECT_EQ(details.multiplier, c.multiplier);
    ExpectOverclock(details.overclock, c.overclock);
  }
}

// The period tables key on the base family: an Intel family 15 of a later extended family
// would otherwise be taken for a Pentium 4a with its rated speed and micro-op L1.
TEST_F(RatedSpeedFieldsTest, ProcessorOfTodayTakesNothingFromThePeriodTables) {
  FakeCpu cpu;
  cpu.Vendor("GenuineIntel").Signature(Leaf1Eax(15, 2, 4, 2), 0x09);
  SetBrand(cpu, std::string(40, ' ') + "2.40GHz");
  Use(cpu);
  const ClockDetails details = DetailsAt(2600);
  EXPECT_FALSE(details.micro_op_unit);
  EXPECT_FALSE(details.rated_from_brand);
  EXPECT_EQ(details.rated_speed, nullptr);
  EXPECT_FALSE(details.overclock);
  EXPECT_EQ(details.brand_speed, "");
  EXPECT_EQ(details.l2_speed, L2Speed::FullClock);
}

}  // namespace
