// Readings of the recorded machines: each figure lands on the right CPU, core, CCD and package,
// and every missing one says why.
#include "now/now_reading.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "now/kernel_text.h"
#include "now/now_interval.h"
#include "tests/now/sys_tree.h"

namespace {

NowReading ReadRecorded(const std::string& name, NowCoreKinds kinds = {}) {
  return NowReader(TestDataPath("sys-trees/" + name), std::move(kinds)).Read();
}

// What `work` gives when run by an ordinary user: in this process where it is one, else in a
// child that drops root for the nobody user (root reads any file).
template <typename Work>
NowGapReason AsUser(Work work) {
  if (geteuid() != 0) return work();
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return NowGapReason::kUnreadable;
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    NowGapReason reason = NowGapReason::kUnreadable;
    if (setgid(65534) == 0 && setuid(65534) == 0) reason = work();
    const auto byte = static_cast<uint8_t>(reason);
    _exit(write(pipe_ends[1], &byte, 1) == 1 ? 0 : 1);
  }
  close(pipe_ends[1]);
  uint8_t byte = static_cast<uint8_t>(NowGapReason::kUnreadable);
  if (read(pipe_ends[0], &byte, 1) != 1) byte = static_cast<uint8_t>(NowGapReason::kUnreadable);
  close(pipe_ends[0]);
  waitpid(child, nullptr, 0);
  return static_cast<NowGapReason>(byte);
}

std::string LabelFor(const NowReading& reading, uint32_t cpu) {
  const NowCpu* found = reading.Find(cpu);
  if (found == nullptr) return "no such CPU";
  const NowTemperature* sensor = TemperatureOf(reading, *found);
  if (sensor == nullptr) return "none";
  return sensor->sensor + " " + sensor->label + " of package " +
         std::to_string(sensor->package.value_or(-1));
}

TEST(NowReading, RecordedMachinesPlaceEachFigure) {
  struct Case {
    const char* tree;
    size_t cpus;
    uint32_t cpu;
    std::optional<uint32_t> khz;
    std::optional<NowClockSource> source;
    std::optional<uint32_t> base_khz;
    const char* driver;
    std::vector<std::pair<uint32_t, std::string>> sensors;
    std::vector<int> energy_packages;
  };
  const Case cases[] = {
      {"hybrid-laptop", 22, 0, 4436000, NowClockSource::kAverage, 1400000, "intel_pstate",
       {{0, "coretemp Core 16 of package 0"},
        {3, "coretemp Core 1 of package 0"},
        {20, "coretemp Core 32 of package 0"}},
       {0}},
      {"ryzen-desktop", 32, 17, 2875000, NowClockSource::kScaling, 4500000, "amd-pstate-epp",
       {{3, "k10temp Tccd1 of package 0"}, {17, "k10temp Tccd2 of package 0"}},
       {0}},
      {"two-socket-xeon", 16, 5, 2600000, NowClockSource::kScaling, 2600000, "intel_pstate",
       {{0, "coretemp Core 0 of package 0"},
        {5, "coretemp Core 3 of package 1"},
        {15, "coretemp Core 12 of package 1"}},
       {0, 1}},
      {"virtual-machine", 2, 1, std::nullopt, std::nullopt, std::nullopt, nullptr,
       {{0, "none"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tree);
    const NowReading reading = ReadRecorded(c.tree);
    ASSERT_EQ(reading.cpus.size(), c.cpus);
    const NowCpu& cpu = *reading.Find(c.cpu);
    EXPECT_TRUE(cpu.online);
    EXPECT_EQ(cpu.khz.figure, c.khz);
    EXPECT_EQ(cpu.clock_source, c.source);
    EXPECT_EQ(cpu.base_khz.figure, c.base_khz);
    EXPECT_EQ(cpu.driver.figure, c.driver ? std::optional<std::string>(c.driver) : std::nullopt);
    EXPECT_TRUE(cpu.ticks.has_value());
    for (const auto& [number, label] : c.sensors) EXPECT_EQ(LabelFor(reading, number), label);
    std::vector<int> packages;
    for (const NowEnergy& energy : reading.energy) packages.push_back(energy.package);
    EXPECT_EQ(packages, c.energy_packages);
  }
}

TEST(NowReading, SayWhyAFigureIsMissing) {
  {
    SCOPED_TRACE("a guest without APERF/MPERF: its MHz is the counter's rate, not a clock");
    const NowReading reading = ReadRecorded("virtual-machine");
    const NowCpu& cpu = reading.cpus[0];
    EXPECT_EQ(cpu.khz.gap.reason, NowGapReason::kCounterRateOnly);
    EXPECT_EQ(cpu.khz.gap.file, "/proc/cpuinfo");
    EXPECT_EQ(cpu.max_khz.gap.reason, NowGapReason::kNotReported);
    EXPECT_EQ(cpu.driver.gap.file, "/sys/devices/system/cpu/cpu0/cpufreq/scaling_driver");
    EXPECT_TRUE(reading.temperatures.empty());
    ASSERT_TRUE(reading.temperatures_gap.has_value());
    EXPECT_EQ(reading.temperatures_gap->reason, NowGapReason::kNotReported);
    ASSERT_EQ(WattsOfOneReading(reading).size(), 1u);
    EXPECT_EQ(WattsOfOneReading(reading)[0].watts.gap.reason, NowGapReason::kNotReported);
  }
  {
    SCOPED_TRACE("a counter readable by root only, read by a user");
    SysTree tree("hybrid-laptop");
    const std::string counter = "/sys/class/powercap/intel-rapl:0/energy_uj";
    ASSERT_EQ(chmod(tree.Path(counter).c_str(), 0), 0);
    const NowGapReason reason = AsUser([&] {
      const NowReading reading = NowReader(tree.root()).Read();
      const std::vector<NowPower> powers = WattsOfOneReading(reading);
      if (powers.size() != 1 || powers[0].watts.gap.file != counter) return NowGapReason::kOffline;
      return powers[0].watts.gap.reason;
    });
    EXPECT_EQ(reason, NowGapReason::kNeedsRoot);
  }
}

TEST(NowReading, KindsOfCoreFromTheKernelOrTheCpusOwnAnswers) {
  const NowReading kernel_only = ReadRecorded("hybrid-laptop");
  EXPECT_EQ(kernel_only.Find(0)->kind, CoreKind::kPerformance);
  EXPECT_EQ(kernel_only.Find(2)->kind, CoreKind::kEfficient);
  EXPECT_EQ(kernel_only.Find(20)->kind, CoreKind::kEfficient);
  const Machine machine = ReadMachineDump(TestDataPath("whole-machine/core-ultra-7-155h.txt"));
  const NowReading both = ReadRecorded("hybrid-laptop", CoreKindsOf(machine));
  EXPECT_EQ(both.Find(0)->kind, CoreKind::kPerformance);
  EXPECT_EQ(both.Find(2)->kind, CoreKind::kEfficient);
  EXPECT_EQ(both.Find(20)->kind, CoreKind::kLowPowerEfficient);
  EXPECT_EQ(ReadRecorded("ryzen-desktop").Find(0)->kind, CoreKind::kGeneral);
}

TEST(NowReading, BadFilesEndInGapsNotInWaits) {
  struct Case {
    const char* what;
    const char* file;
    const char* text;  // nullptr: removed; "<fifo>": a FIFO without a writer; "<folder>"
    NowGapReason reason;
  };
  const Case cases[] = {
      {"empty", "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "", NowGapReason::kNotANumber},
      {"garbage", "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "4.8 GHz\n",
       NowGapReason::kNotANumber},
      {"zero", "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "0\n",
       NowGapReason::kNotANumber},
      {"overlong", "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq",
       "99999999999999999999\n", NowGapReason::kNotANumber},
      {"removed", "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", nullptr,
       NowGapReason::kNotReported},
      {"a FIFO", "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "<fifo>",
       NowGapReason::kNotANumber},
      {"a folder", "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "<folder>",
       NowGapReason::kNotANumber},
  };
  SysTree tree("hybrid-laptop");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(tree.Path(c.file));
    if (c.text == nullptr) {
    } else if (std::string(c.text) == "<fifo>") {
      ASSERT_EQ(mkfifo(tree.Path(c.file).c_str(), 0600), 0);
    } else if (std::string(c.text) == "<folder>") {
      std::filesystem::create_directories(tree.Path(c.file));
    } else {
      tree.Write(c.file, c.text);
    }
    const NowReading reading = NowReader(tree.root()).Read();
    const NowCpu& cpu = reading.cpus[0];
    EXPECT_FALSE(cpu.max_khz.has_value());
    EXPECT_EQ(cpu.max_khz.gap.reason, c.reason);
    EXPECT_EQ(cpu.max_khz.gap.file, c.file);
    EXPECT_EQ(cpu.khz.figure, 4436000u) << "the rest of the CPU is read";
    std::filesystem::remove_all(tree.Path(c.file));
  }
  {
    SCOPED_TRACE("garbage in the many-line files");
    SysTree tree("virtual-machine");
    tree.Write("/proc/stat", "cpu0 1 2 three 4\ncpu1 5\ncpu99999999999 1 2 3 4\n\x01\xff");
    tree.Write("/proc/cpuinfo", "processor : x\ncpu MHz : 1000\nprocessor : 1\ncpu MHz : -5\n");
    const NowReading reading = NowReader(tree.root()).Read();
    for (const NowCpu& cpu : reading.cpus) {
      EXPECT_EQ(cpu.ticks.gap.reason, NowGapReason::kNotReported);
      EXPECT_EQ(cpu.khz.gap.reason, NowGapReason::kNotReported);
    }
  }
}

TEST(NowReading, ErrnoTellsTheReason) {
  const std::pair<int, NowGapReason> cases[] = {
      {ENOENT, NowGapReason::kNotReported}, {EACCES, NowGapReason::kNeedsRoot},
      {EPERM, NowGapReason::kNeedsRoot},    {ENODATA, NowGapReason::kNoAnswer},
      {EAGAIN, NowGapReason::kNoAnswer},    {EIO, NowGapReason::kNoAnswer},
      {ENXIO, NowGapReason::kNoAnswer},     {EINVAL, NowGapReason::kUnreadable},
      {0, NowGapReason::kNotANumber},
  };
  for (const auto& [error, reason] : cases) {
    EXPECT_EQ(GapOfError(error, "/f").reason, reason) << error;
    EXPECT_FALSE(NowGapReasonText(reason).empty());
  }
}

TEST(NowReading, TreeChangedBetweenReadings) {
  SysTree tree("hybrid-laptop");
  NowReader reader(tree.root());
  const NowReading first = reader.Read();
  tree.Write("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_avg_freq", "1234000\n");
  tree.Write("/sys/class/hwmon/hwmon4/temp18_input", "88000\n");
  tree.Write("/sys/class/powercap/intel-rapl:0/energy_uj", "81244567890\n");
  const CpuTicks& before = *first.Find(0)->ticks;
  // Thirty ticks busy and seventy idle since the first reading.
  tree.Write("/proc/stat", "cpu0 " + std::to_string(before.busy + 30) + " 0 0 " +
                               std::to_string(before.total - before.busy + 70) + " 0 0 0 0\n");
  NowReading second = reader.Read();
  second.taken = first.taken + std::chrono::seconds(2);
  EXPECT_EQ(second.Find(0)->khz.figure, 1234000u);
  EXPECT_EQ(TemperatureOf(second, *second.Find(0))->celsius.figure, 88.0);
  const std::vector<NowPower> powers = WattsBetween(first, second);
  ASSERT_EQ(powers.size(), 1u);
  ASSERT_TRUE(powers[0].watts.has_value());
  EXPECT_DOUBLE_EQ(*powers[0].watts, 5.0);
  const std::vector<NowLoad> loads = LoadBetween(first, second);
  ASSERT_EQ(loads.size(), 22u);
  EXPECT_DOUBLE_EQ(*loads[0].busy, 0.3);
  EXPECT_EQ(loads[1].busy.gap.reason, NowGapReason::kNotReported) << "gone from /proc/stat";

  SCOPED_TRACE("a CPU goes offline, then comes back with its counts anew");
  tree.Write("/sys/devices/system/cpu/online", "0-4,6-21\n");
  const NowReading third = reader.Read();
  EXPECT_FALSE(third.Find(5)->online);
  EXPECT_EQ(third.Find(5)->khz.gap.reason, NowGapReason::kOffline);
  EXPECT_EQ(third.Find(4)->khz.figure, 1200000u);
  tree.Write("/sys/devices/system/cpu/online", "0-21\n");
  tree.Write("/proc/stat", "cpu5 10 0 0 10 0 0 0 0\n");
  const NowReading fourth = reader.Read();
  EXPECT_TRUE(fourth.Find(5)->online);
  EXPECT_EQ(LoadBetween(third, fourth)[5].busy.gap.reason, NowGapReason::kChangedBetween);
}

TEST(NowReading, HwmonRenumberedBetweenReadings) {
  SysTree tree("two-socket-xeon");
  NowReader reader(tree.root());
  const NowReading first = reader.Read();
  ASSERT_EQ(first.temperatures.size(), 10u);
  std::filesystem::rename(tree.Path("/sys/class/hwmon/hwmon3"), tree.Path("/sys/class/hwmon/hwmon7"));
  const NowReading second = reader.Read();
  ASSERT_EQ(second.temperatures.size(), 10u);
  EXPECT_EQ(LabelFor(second, 5), "coretemp Core 3 of package 1");
  EXPECT_EQ(TemperatureOf(second, *second.Find(5))->celsius.figure, 49.0);
}

TEST(NowReading, ALargeMachine) {
  // Two packages of 96 cores of two threads, numbered as the kernel does on such a machine.
  SysTree tree;
  tree.Write("/sys/devices/system/cpu/present", "0-383\n");
  tree.Write("/sys/devices/system/cpu/online", "0-383\n");
  std::string stat;
  for (int n = 0; n < 384; ++n) {
    const int package = n % 192 / 96;
    const int core = n % 96;
    const std::string cpu = "/sys/devices/system/cpu/cpu" + std::to_string(n);
    tree.Write(cpu + "/topology/physical_package_id", std::to_string(package));
    tree.Write(cpu + "/topology/core_id", std::to_string(core));
    tree.Write(cpu + "/cache/index3/id", std::to_string(package * 12 + core / 8));
    tree.Write(cpu + "/cpufreq/scaling_cur_freq", std::to_string(1500000 + n));
    stat += "cpu" + std::to_string(n) + " 1 0 1 8 0 0 0 0\n";
  }
  tree.Write("/proc/stat", stat);
  for (int package = 0; package < 2; ++package) {
    const std::string hwmon = "/sys/class/hwmon/hwmon" + std::to_string(package);
    tree.Write(hwmon + "/name", "k10temp");
    tree.Write(hwmon + "/temp1_label", "Tctl");
    tree.Write(hwmon + "/temp1_input", std::to_string(40000 + package * 1000));
    for (int ccd = 1; ccd <= 12; ++ccd) {
      tree.Write(hwmon + "/temp" + std::to_string(ccd + 2) + "_label", "Tccd" + std::to_string(ccd));
      tree.Write(hwmon + "/temp" + std::to_string(ccd + 2) + "_input",
                 std::to_string(30000 + package * 1000 + ccd * 10));
    }
  }
  const NowReading reading = NowReader(tree.root()).Read();
  ASSERT_EQ(reading.cpus.size(), 384u);
  EXPECT_EQ(reading.Packages(), (std::vector<int>{0, 1}));
  EXPECT_EQ(reading.temperatures.size(), 26u);
  EXPECT_EQ(reading.Find(383)->khz.figure, 1500383u);
  EXPECT_EQ(reading.Find(383)->ccd, 12);
  EXPECT_EQ(LabelFor(reading, 383), "k10temp Tccd12 of package 1");
  EXPECT_EQ(LabelFor(reading, 200), "k10temp Tccd2 of package 0");
  EXPECT_EQ(TemperatureOf(reading, *reading.Find(200))->celsius.figure, 30.02);
}

}  // namespace
