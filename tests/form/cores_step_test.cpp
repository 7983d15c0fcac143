// The Summary's cores and threads: today's processors, whole machines and single CPUs, and the
// period's pages left as they were.
#include "form/control_names.h"
#include "form/cores_step.h"

#include <gtest/gtest.h>

#include "support/form_fixture.h"

namespace {

class CoresStepTest : public StateTest {
 protected:
  std::string Hint(std::string_view name) { return form().At(name).hint; }
};

TEST_F(CoresStepTest, TodaysMachinesShowCoresByKindWhereTheyFit) {
  struct Case {
    const char* dump;
    const char* cores;
    const char* threads;
  };
  const Case cases[] = {
      {"whole-machine/core-i9-13900k.txt", "8P+16E", "32"},
      {"whole-machine/core-ultra-7-155h.txt", "16", "22"},  // 6P+8E+2LPE does not fit
      {"whole-machine/epyc-genoa-384t.txt", "192", "384"},
      {"whole-machine/strix-point-24t.txt", "4P+8E", "24"},
  };
  for (const Case& c : cases) {
    OpenMachine(c.dump);
    for (std::string_view name : {control::kCoresCaption, control::kCores, control::kThreadsCaption, control::kThreads}) {
      EXPECT_FALSE(Hidden(name)) << c.dump << " " << name;
    }
    EXPECT_EQ(Text(control::kCores), c.cores) << c.dump;
    EXPECT_EQ(Text(control::kThreads), c.threads) << c.dump;
  }
  // The hint tells every kind, the one the panel could not.
  EXPECT_EQ(Hint(control::kCores),
            "performance: Zen 5, 4 cores, 8 threads, L1d 48 KB, L1i 32 KB, L2 1024 KB, L3 16384 KB\n"
            "efficient: Zen 5c, 8 cores, 16 threads, L1d 48 KB, L1i 32 KB, L2 1024 KB, L3 8192 KB");
}

TEST_F(CoresStepTest, OneCpuOfTodayTellsItsPackageAndThePeriodStaysAsItWas) {
  OpenOneCpu("amd-modern/ryzen-7-5800x-vermeer.txt");
  EXPECT_EQ(Text(control::kCores), "8");
  EXPECT_EQ(Text(control::kThreads), "16");
  EXPECT_FALSE(Hidden(control::kCores));

  OpenOneCpu("intel/pentium-4-1.60-northwood.txt");
  for (std::string_view name : {control::kCoresCaption, control::kCores, control::kThreadsCaption, control::kThreads}) {
    EXPECT_TRUE(Hidden(name)) << name;
  }
}

}  // namespace
