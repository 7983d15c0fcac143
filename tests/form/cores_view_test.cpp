// The Cores view's rows over the recorded machines: each figure on its CPU, kind and package,
// what changes between two refreshes, CPUs going offline and back, and every empty cell's reason.
#include "form/cores_view.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/now/sys_tree.h"

namespace {

std::string Text(const CoresRow& row, CoresColumn column) { return row.Cell(column).text; }
std::string Hint(const CoresRow& row, CoresColumn column) { return row.Cell(column).hint; }

// A machine's kinds of core from its whole-machine dump, where one is given.
NowCoreKinds KindsOf(const char* dump) {
  if (dump == nullptr) return {};
  return CoreKindsOf(ReadMachineDump(TestDataPath(std::string("whole-machine/") + dump)));
}

const CoresRow& CpuRow(const CoresViewModel& model, uint32_t cpu) {
  const CoresRow* row = model.RowOfCpu(cpu);
  if (row == nullptr) throw std::runtime_error("no row of CPU " + std::to_string(cpu));
  return *row;
}

// The lines above the CPU rows: "Package 0", "Performance cores", ...
std::vector<std::string> GroupLines(const CoresViewModel& model) {
  std::vector<std::string> lines;
  for (const CoresRow& row : model.Rows()) {
    if (row.level != CoresRowLevel::kCpu) lines.push_back(Text(row, CoresColumn::kCpu));
  }
  return lines;
}

void ExpectEveryEmptyCellSaysWhy(const CoresViewModel& model) {
  for (const CoresRow& row : model.Rows()) {
    for (size_t column = 0; column < kCoresColumns; ++column) {
      EXPECT_FALSE(row.cells[column].hint.empty())
          << row.cells[0].text << ", " << CoresColumnTitle(static_cast<CoresColumn>(column));
    }
  }
}

TEST(CoresView, RecordedMachinesByPackageAndKind) {
  struct Case {
    const char* tree;
    const char* dump;
    std::vector<std::string> groups;
    uint32_t cpu;
    int depth;
    CoreKind kind;
    const char* clock;
    const char* temperature;
    const char* package_temperature;
  };
  const Case cases[] = {
      {"hybrid-laptop", "core-ultra-7-155h.txt",
       {"Package 0", "Performance cores", "Efficient cores", "Low-power efficient cores"},
       20, 2, CoreKind::kLowPowerEfficient, "1400 MHz", "46 \u00B0C", "71 \u00B0C"},
      {"hybrid-laptop", "core-ultra-7-155h.txt", {}, 0, 2, CoreKind::kPerformance, "4436 MHz",
       "71 \u00B0C", "71 \u00B0C"},
      {"ryzen-desktop", "ryzen-9-7950x.txt", {"Package 0"}, 17, 1, CoreKind::kGeneral,
       "2875 MHz", "41 \u00B0C", "49 \u00B0C"},
      {"ryzen-desktop", "ryzen-9-7950x.txt", {}, 3, 1, CoreKind::kGeneral, "3000 MHz",
       "45 \u00B0C", "49 \u00B0C"},
      {"two-socket-xeon", nullptr, {"Package 0", "Package 1"}, 5, 1, CoreKind::kGeneral,
       "2600 MHz", "49 \u00B0C", "51 \u00B0C"},
      {"virtual-machine", "epyc-virtual-2t-cpuid-r.txt", {"Package 0"}, 1, 1, CoreKind::kGeneral,
       "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tree) + ", CPU " + std::to_string(c.cpu));
    NowReader reader(TestDataPath(std::string("sys-trees/") + c.tree), KindsOf(c.dump));
    CoresViewModel model;
    model.Refresh(reader.Read());
    if (!c.groups.empty()) {
      EXPECT_EQ(GroupLines(model), c.groups);
    }
    const CoresRow& row = CpuRow(model, c.cpu);
    EXPECT_EQ(row.depth, c.depth);
    EXPECT_EQ(row.kind, c.kind);
    EXPECT_EQ(Text(row, CoresColumn::kClock), c.clock);
    EXPECT_EQ(Text(row, CoresColumn::kLowest), c.clock);
    EXPECT_EQ(Text(row, CoresColumn::kTemperature), c.temperature);
    const CoresRow* package = nullptr;
    for (const CoresRow& line : model.Rows()) {
      if (line.level == CoresRowLevel::kPackage && line.package == row.package) package = &line;
    }
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(Text(*package, CoresColumn::kTemperature), c.package_temperature);
    // One reading has no load or power yet, and says so.
    EXPECT_EQ(Text(row, CoresColumn::kLoad), "");
    EXPECT_NE(Hint(row, CoresColumn::kLoad).find("next refresh"), std::string::npos);
    EXPECT_EQ(Text(*package, CoresColumn::kPower), "");
    ExpectEveryEmptyCellSaysWhy(model);
  }
}

TEST(CoresView, AGuestWithoutAClockSaysWhyAndShowsWhatWasMeasured) {
  NowReader reader(TestDataPath("sys-trees/virtual-machine"));
  CoresViewModel model(',');
  model.Refresh(reader.Read());
  EXPECT_TRUE(model.ClockMissing());
  EXPECT_NE(model.Note().find("time-stamp counter"), std::string::npos) << model.Note();
  EXPECT_EQ(Hint(CpuRow(model, 0), CoresColumn::kClock),
            "Not reported: the kernel's figure is only the time-stamp counter's rate\n/proc/cpuinfo");
  EXPECT_NE(Hint(CpuRow(model, 0), CoresColumn::kTemperature).find("Not reported"), std::string::npos);
  model.SetMeasured({{CoreKind::kGeneral, 0, 3612.4}});
  const CoresRow& package = model.Rows().front();
  EXPECT_EQ(Text(package, CoresColumn::kClock), "\u22483612 MHz");
  EXPECT_NE(Hint(package, CoresColumn::kClock).find("dependent additions timed on CPU 0"),
            std::string::npos);
  EXPECT_EQ(Text(CpuRow(model, 0), CoresColumn::kClock), "") << "a CPU's own clock stays unknown";
  EXPECT_NE(model.Note().find("Measured: cores \u22483612 MHz."), std::string::npos) << model.Note();

  NowReader hybrid(TestDataPath("sys-trees/hybrid-laptop"));
  model.Refresh(hybrid.Read());
  EXPECT_FALSE(model.ClockMissing());
  EXPECT_NE(model.Note().find("cpuinfo_avg_freq"), std::string::npos) << model.Note();
}

TEST(CoresView, TheTreeChangesBetweenTwoRefreshes) {
  SysTree tree("hybrid-laptop");
  NowReader reader(tree.root(), KindsOf("core-ultra-7-155h.txt"));
  CoresViewModel model(',');
  const NowReading first = reader.Read();
  const CpuTicks before = *first.Find(0)->ticks;
  model.Refresh(first);
  EXPECT_EQ(Text(CpuRow(model, 0), CoresColumn::kClock), "4436 MHz");

  tree.Write("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_avg_freq", "1234000\n");
  tree.Write("/sys/class/hwmon/hwmon4/temp18_input", "88000\n");
  tree.Write("/sys/class/powercap/intel-rapl:0/energy_uj", "81244567890\n");
  // Thirty ticks busy and seventy idle.
  tree.Write("/proc/stat", "cpu0 " + std::to_string(before.busy + 30) + " 0 0 " +
                               std::to_string(before.total - before.busy + 70) + " 0 0 0 0\n");
  NowReading second = reader.Read();
  second.taken = first.taken + std::chrono::seconds(2);
  model.Refresh(std::move(second));
  const CoresRow& cpu = CpuRow(model, 0);
  EXPECT_EQ(Text(cpu, CoresColumn::kClock), "1234 MHz");
  EXPECT_EQ(Text(cpu, CoresColumn::kLowest), "1234 MHz");
  EXPECT_EQ(Text(cpu, CoresColumn::kHighest), "4436 MHz");
  EXPECT_EQ(Text(cpu, CoresColumn::kLoad), "30 %");
  EXPECT_EQ(Text(cpu, CoresColumn::kTemperature), "88 \u00B0C");
  EXPECT_EQ(Text(model.Rows().front(), CoresColumn::kPower), "5,0 W");
  EXPECT_EQ(Text(model.Rows().front(), CoresColumn::kTemperature), "88 \u00B0C");
  EXPECT_EQ(Text(model.Rows().front(), CoresColumn::kHighest), "4800 MHz");
  EXPECT_EQ(Text(model.Rows().front(), CoresColumn::kLowest), "400 MHz");
  EXPECT_NE(Hint(CpuRow(model, 1), CoresColumn::kLoad).find("Not reported"), std::string::npos)
      << "gone from /proc/stat";

  SCOPED_TRACE("the view opens anew: the lowest and highest start again");
  model.Restart();
  model.Refresh(reader.Read());
  EXPECT_EQ(Text(CpuRow(model, 0), CoresColumn::kHighest), "1234 MHz");
  EXPECT_EQ(Text(CpuRow(model, 0), CoresColumn::kLoad), "");
}

TEST(CoresView, ACpuGoesOfflineAndComesBack) {
  SysTree tree("hybrid-laptop");
  NowReader reader(tree.root(), KindsOf("core-ultra-7-155h.txt"));
  CoresViewModel model;
  model.Refresh(reader.Read());
  const std::vector<CoresRow> online = model.Rows();

  tree.Write("/sys/devices/system/cpu/online", "0-4,6-21\n");
  model.Refresh(reader.Read());
  EXPECT_EQ(GroupLines(model).back(), "Offline");
  const CoresRow& gone = CpuRow(model, 5);
  EXPECT_EQ(gone.level, CoresRowLevel::kCpu);
  EXPECT_EQ(gone.depth, 1);
  EXPECT_EQ(&gone, &model.Rows().back());
  EXPECT_EQ(Text(gone, CoresColumn::kClock), "");
  EXPECT_EQ(Hint(gone, CoresColumn::kClock), "The CPU is offline\n/sys/devices/system/cpu/online");
  EXPECT_EQ(Text(gone, CoresColumn::kHighest), "1200 MHz") << "what it showed before stays";
  ExpectEveryEmptyCellSaysWhy(model);

  tree.Write("/sys/devices/system/cpu/online", "0-21\n");
  tree.Write("/sys/devices/system/cpu/cpu5/cpufreq/cpuinfo_avg_freq", "3000000\n");
  model.Refresh(reader.Read());
  ASSERT_EQ(model.Rows().size(), online.size());
  for (size_t i = 0; i < online.size(); ++i) EXPECT_TRUE(model.Rows()[i].SamePlace(online[i])) << i;
  EXPECT_EQ(Text(CpuRow(model, 5), CoresColumn::kLowest), "1200 MHz");
  EXPECT_EQ(Text(CpuRow(model, 5), CoresColumn::kHighest), "3000 MHz");
  EXPECT_NE(Hint(CpuRow(model, 5), CoresColumn::kLoad).find("hanged between"), std::string::npos);

  SCOPED_TRACE("an online CPU whose package the kernel does not tell");
  std::filesystem::remove(tree.Path("/sys/devices/system/cpu/cpu21/topology/physical_package_id"));
  NowReader fresh(tree.root());
  model.Refresh(fresh.Read());
  EXPECT_EQ(GroupLines(model).back(), "Unknown package");
  EXPECT_EQ(Text(CpuRow(model, 21), CoresColumn::kClock), "700 MHz");
  ExpectEveryEmptyCellSaysWhy(model);
}

}  // namespace
