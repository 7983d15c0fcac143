// facts.now and the "Now" section of halvane-report on the recorded machines: clocks,
// temperatures and power on the right CPUs, cores, CCDs and packages, each gap with its reason.
#include <gtest/gtest.h>

#ifdef HALVANE_REPORT_BIN

#include <nlohmann/json.hpp>

#include "support/console_run.h"
#include "support/dump_fixture.h"

namespace {

using Arguments = std::vector<std::string>;

// A whole recorded machine: its kernel files and the CPUID dump of a like processor.
Arguments Recorded(const std::string& tree, const std::string& dump, Arguments more = {}) {
  Arguments arguments = {"--sys-root", TestDataPath("sys-trees/" + tree), "--clock-mhz", "3000"};
  if (!dump.empty()) {
    arguments.push_back("--cpuid-dump");
    arguments.push_back(TestDataPath("whole-machine/" + dump));
  }
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

nlohmann::json NowOf(const Arguments& arguments) {
  Arguments json = arguments;
  json.push_back("--json");
  const ConsoleRun run = RunFromConsole(HALVANE_REPORT_BIN, json);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return nlohmann::json::parse(run.out)["facts"]["now"];
}

nlohmann::json SensorLabelled(const nlohmann::json& now, const std::string& label, int package) {
  for (const nlohmann::json& sensor : now["temperatures"]) {
    if (sensor["label"] == label && sensor["package"] == package) return sensor;
  }
  return nullptr;
}

TEST(NowReport, RecordedMachinesInFactsNow) {
  {
    SCOPED_TRACE("hybrid laptop");
    const nlohmann::json now = NowOf(Recorded("hybrid-laptop", "core-ultra-7-155h.txt"));
    ASSERT_EQ(now["cpus"].size(), 22u);
    EXPECT_EQ(now["cpus"][0], nlohmann::json::parse(R"({"cpu": 0, "online": true, "mhz": 4436,
        "mhz_source": "cpuinfo_avg_freq", "min_mhz": 400, "max_mhz": 4800, "base_mhz": 1400,
        "driver": "intel_pstate", "governor": "powersave"})"));
    EXPECT_EQ(SensorLabelled(now, "Core 16", 0),
              nlohmann::json::parse(R"({"sensor": "coretemp", "label": "Core 16", "celsius": 71,
                  "critical_celsius": 110, "package": 0, "core": 16})"));
    EXPECT_FALSE(SensorLabelled(now, "Package id 0", 0).contains("core"));
    EXPECT_EQ(now["power"], nlohmann::json::parse(
                                R"([{"package": 0, "watts": null, "why": "needs two readings"}])"));
  }
  {
    SCOPED_TRACE("two-CCD desktop");
    const nlohmann::json now = NowOf(Recorded("ryzen-desktop", "ryzen-9-7950x.txt"));
    EXPECT_EQ(SensorLabelled(now, "Tccd2", 0)["ccd"], 2);
    EXPECT_FALSE(SensorLabelled(now, "Tctl", 0).contains("ccd"));
    EXPECT_EQ(now["cpus"][31]["base_mhz"], 4500);
    EXPECT_EQ(now["cpus"][31]["mhz_source"], "scaling_cur_freq");
  }
  {
    SCOPED_TRACE("two-socket Xeon: each coretemp device on its package");
    const nlohmann::json now = NowOf(Recorded("two-socket-xeon", ""));
    EXPECT_EQ(SensorLabelled(now, "Core 12", 1)["celsius"], 45);
    EXPECT_EQ(SensorLabelled(now, "Core 12", 0)["celsius"], 38);
    EXPECT_EQ(now["power"].size(), 2u);
  }
  {
    SCOPED_TRACE("virtual machine: no clock of its own, no sensors, no power");
    const nlohmann::json now = NowOf(Recorded("virtual-machine", "epyc-virtual-2t-cpuid-r.txt"));
    EXPECT_EQ(now["cpus"][1]["mhz"], nullptr);
    EXPECT_EQ(now["cpus"][1]["mhz_source"], nullptr);
    EXPECT_EQ(now["temperatures"], nlohmann::json::array());
    EXPECT_EQ(now["power"][0]["why"], "not reported by this kernel");
  }
}

TEST(NowReport, AnIntervalAddsLoadAndWatts) {
  const nlohmann::json now =
      NowOf(Recorded("ryzen-desktop", "ryzen-9-7950x.txt", {"--now-interval", "20"}));
  for (const nlohmann::json& cpu : now["cpus"]) {
    ASSERT_TRUE(cpu.contains("load"));
    EXPECT_EQ(cpu["load"], nullptr) << "a recorded tree counts no ticks";
  }
  EXPECT_EQ(now["power"], nlohmann::json::parse(
                              R"([{"package": 0, "watts": null,
                                   "why": "nothing counted between the readings"}])"))
      << "a counter that stands still is not a package at 0 W";
  EXPECT_FALSE(NowOf(Recorded("ryzen-desktop", ""))["cpus"][0].contains("load"));
}

TEST(NowReport, TextSaysWhyAndDumpsAloneHaveNoNow) {
  const ConsoleRun vm =
      RunFromConsole(HALVANE_REPORT_BIN, Recorded("virtual-machine", "epyc-virtual-2t-cpuid-r.txt"));
  ASSERT_EQ(vm.exit_code, 0) << vm.err;
  EXPECT_NE(vm.out.find("\nNow\n  CPU 0 (package 0, core 0):  clock not reported: the kernel's "
                        "figure is only the time-stamp counter's rate (/proc/cpuinfo)\n"),
            std::string::npos)
      << vm.out;
  EXPECT_NE(vm.out.find("  Package 0 power:  not reported by this kernel (/sys/class/powercap)"),
            std::string::npos);

  const ConsoleRun dump = RunFromConsole(
      HALVANE_REPORT_BIN,
      {"--json", "--cpuid-dump", TestDataPath("whole-machine/ryzen-9-7950x.txt"), "--clock-mhz", "3000"});
  ASSERT_EQ(dump.exit_code, 0);
  EXPECT_FALSE(nlohmann::json::parse(dump.out)["facts"].contains("now"));

  for (const Arguments& refused :
       {Arguments{"--sys-root", TestDataPath("sys-trees/missing")},
        Arguments{"--cpuid-dump", TestDataPath("whole-machine/ryzen-9-7950x.txt"), "--now-interval", "5"}}) {
    const ConsoleRun run = RunFromConsole(HALVANE_REPORT_BIN, refused);
    EXPECT_EQ(run.exit_code, 2) << run.out;
    EXPECT_NE(run.err.find("--"), std::string::npos);
  }
}

}  // namespace

#endif
