// Which signatures fall outside the period tables, and the display signature.
#include "knowledge/period_reach.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/dump_fixture.h"

namespace {

// Extended model sits in EAX bits 19..16.
constexpr uint32_t WithExtendedModel(uint32_t eax, uint32_t extended_model) {
  return eax | extended_model << 16;
}

TEST(PeriodReachTest, EdgesOfThePeriodPerVendor) {
  struct Case {
    const char* vendor;
    uint32_t eax;
    bool of_today;
  };
  const Case cases[] = {
      {"GenuineIntel", Leaf1Eax(6, 13, 6), false},                          // Dothan
      {"GenuineIntel", Leaf1Eax(6, 14, 8), true},                           // Yonah
      {"GenuineIntel", WithExtendedModel(Leaf1Eax(6, 7, 1), 11), true},     // Raptor Lake
      {"GenuineIntel", Leaf1Eax(15, 6, 5), false},                          // Cedar Mill
      {"GenuineIntel", Leaf1Eax(15, 0, 0, 1), false},                       // Itanium 2
      {"GenuineIntel", Leaf1Eax(15, 0, 0, 2), true},
      {"GenuineIntel", Leaf1Eax(7, 0, 0, 1), true},
      {"GenuineIntel", Leaf1Eax(7, 0, 0), false},                           // Itanium
      {"AuthenticAMD", Leaf1Eax(15, 15, 0), false},                         // K8 revision E
      {"AuthenticAMD", WithExtendedModel(Leaf1Eax(15, 11, 1), 3), false},   // display model 3Bh
      {"AuthenticAMD", WithExtendedModel(Leaf1Eax(15, 1, 2), 4), true},     // revision F
      {"AuthenticAMD", Leaf1Eax(15, 2, 0, 1), true},                        // family 10h
      {"AuthenticAMD", WithExtendedModel(Leaf1Eax(15, 4, 0, 11), 4), true}, // family 1Ah
      {"AuthenticAMD", Leaf1Eax(6, 10, 0), false},                          // Barton
      {"CentaurHauls", Leaf1Eax(6, 13, 0), false},                          // C7 Esther
      {"CentaurHauls", Leaf1Eax(6, 15, 2), true},                           // Nano
      {"CentaurHauls", Leaf1Eax(7, 11, 0), true},                           // Zhaoxin
      {"HygonGenuine", Leaf1Eax(15, 0, 1, 9), true},
      {"  Shanghai  ", Leaf1Eax(7, 11, 0), true},
      {"CyrixInstead", Leaf1Eax(6, 0, 0), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsOfToday(c.vendor, c.eax), c.of_today) << c.vendor << " " << std::hex << c.eax;
  }
}

}  // namespace
