// The many-line kernel files as real kernels write them, and the text they must refuse.
#include "now/kernel_values.h"

#include <gtest/gtest.h>

namespace {

TEST(KernelValues, ProcStat) {
  const std::vector<CpuTicks> ticks = ParseProcStat(
      "cpu  10 0 10 80 0 0 0 0 0 0\n"
      "cpu0 6 1 3 40 10 0 0 0 0 0\n"
      "cpu7 4 0 6 40\n"
      "cpu8 4 0 x 40\n"
      "intr 12 0 0\n"
      "ctxt 99");
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_EQ(ticks[0], (CpuTicks{0, 10, 60}));
  EXPECT_EQ(ticks[1], (CpuTicks{7, 10, 50}));
  EXPECT_TRUE(ParseProcStat("").empty());
  EXPECT_TRUE(ParseProcStat("cpu 1 2 3 4\ncpux 1 2 3 4\ncpu1\n").empty());
}

TEST(KernelValues, CpuinfoClocks) {
  const std::vector<CpuinfoClock> clocks = ParseCpuinfoClocks(
      "processor\t: 0\ncpu MHz\t\t: 2096.029\nflags\t\t: fpu aperfmperf tsc\n\n"
      "processor\t: 1\ncpu MHz\t\t: 400\nflags\t\t: fpu aperfmperfx\n\n"
      "processor\t: bad\ncpu MHz\t\t: 999\n");
  ASSERT_EQ(clocks.size(), 2u);
  EXPECT_EQ(clocks[0], (CpuinfoClock{0, 2096029u, true}));
  EXPECT_EQ(clocks[1], (CpuinfoClock{1, 400000u, false}));
  const std::pair<const char*, std::optional<uint32_t>> mhz[] = {
      {"2096.029", 2096029u}, {" 800 ", 800000u}, {"1.5", 1500u}, {"0", std::nullopt},
      {"", std::nullopt},     {"-1", std::nullopt}, {"1e3", std::nullopt},
      {"99999999", std::nullopt}, {"2.x", std::nullopt}};
  for (const auto& [text, khz] : mhz) EXPECT_EQ(ParseMhzAsKhz(text), khz) << text;
}

}  // namespace
