// One reading of a large machine's kernel files: 384 CPUs with their cpufreq folders, two
// k10temp devices of twelve CCDs each, two energy zones, written to a temporary folder once.
// The first reading finds everything; a refresh reads only the figures that move.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "form/cores_view.h"
#include "now/now_interval.h"
#include "now/now_reading.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& root, const std::string& file, const std::string& text) {
  const fs::path path = root / file;
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text << '\n';
}

// A folder that goes when the program ends.
struct TemporaryTree {
  fs::path folder;
  ~TemporaryTree() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

// Two packages of 96 cores of two threads, as a two-socket server's kernel numbers them.
const fs::path& LargeTree() {
  static const TemporaryTree tree{[] {
    fs::path folder = fs::temp_directory_path() / ("halvane-now-bench-" + std::to_string(getpid()));
    fs::remove_all(folder);
    Write(folder, "sys/devices/system/cpu/present", "0-383");
    Write(folder, "sys/devices/system/cpu/online", "0-383");
    std::string stat = "cpu  0 0 0 0 0 0 0 0 0 0\n";
    for (int n = 0; n < 384; ++n) {
      const int package = n % 192 / 96;
      const int core = n % 96;
      const std::string cpu = "sys/devices/system/cpu/cpu" + std::to_string(n);
      Write(folder, cpu + "/topology/physical_package_id", std::to_string(package));
      Write(folder, cpu + "/topology/die_id", std::to_string(package));
      Write(folder, cpu + "/topology/core_id", std::to_string(core));
      Write(folder, cpu + "/topology/cluster_id", "65535");
      Write(folder, cpu + "/cache/index3/id", std::to_string(package * 12 + core / 8));
      for (const char* limit : {"cpuinfo_min_freq", "cpuinfo_max_freq", "scaling_cur_freq",
                                "amd_pstate_max_freq", "amd_pstate_lowest_nonlinear_freq"})
        Write(folder, cpu + "/cpufreq/" + limit, std::to_string(1500000 + n));
      Write(folder, cpu + "/cpufreq/scaling_driver", "amd-pstate-epp");
      Write(folder, cpu + "/cpufreq/scaling_governor", "powersave");
      Write(folder, cpu + "/acpi_cppc/nominal_freq", "2400");
      stat += "cpu" + std::to_string(n) + " 100 0 50 10000 3 0 1 0 0 0\n";
    }
    Write(folder, "proc/stat", stat);
    for (int package = 0; package < 2; ++package) {
      const std::string hwmon = "sys/class/hwmon/hwmon" + std::to_string(package);
      Write(folder, hwmon + "/name", "k10temp");
      Write(folder, hwmon + "/temp1_label", "Tctl");
      Write(folder, hwmon + "/temp1_input", "45000");
      for (int ccd = 1; ccd <= 12; ++ccd) {
        Write(folder, hwmon + "/temp" + std::to_string(ccd + 2) + "_label", "Tccd" + std::to_string(ccd));
        Write(folder, hwmon + "/temp" + std::to_string(ccd + 2) + "_input", "41000");
      }
      const std::string zone = "sys/class/powercap/intel-rapl:" + std::to_string(package);
      Write(folder, zone + "/name", "package-" + std::to_string(package));
      Write(folder, zone + "/energy_uj", "123456789");
      Write(folder, zone + "/max_energy_range_uj", "262143328850");
    }
    return folder;
  }()};
  return tree.folder;
}

// A fresh reader each time: every file found and read.
void BM_NowFirstReading384(benchmark::State& state) {
  for (auto _ : state) {
    NowReader reader(LargeTree().string());
    benchmark::DoNotOptimize(reader.Read());
  }
}
BENCHMARK(BM_NowFirstReading384)->Unit(benchmark::kMillisecond);

// What the Cores view pays once a second: a refresh, its load and watts, and the sensor of
// every CPU.
void BM_NowRefresh384(benchmark::State& state) {
  NowReader reader(LargeTree().string());
  NowReading last = reader.Read();
  for (auto _ : state) {
    NowReading next = reader.Read();
    benchmark::DoNotOptimize(LoadBetween(last, next));
    benchmark::DoNotOptimize(WattsBetween(last, next));
    for (const NowCpu& cpu : next.cpus) benchmark::DoNotOptimize(TemperatureOf(next, cpu));
    last = std::move(next);
  }
}
BENCHMARK(BM_NowRefresh384)->Unit(benchmark::kMillisecond);

// The Cores view's whole second on the window's thread, short of drawing: a refresh and its
// rows, the texts and hints of every CPU and group line.
void BM_CoresViewRefresh384(benchmark::State& state) {
  NowReader reader(LargeTree().string());
  CoresViewModel model;
  model.Refresh(reader.Read());
  for (auto _ : state) {
    model.Refresh(reader.Read());
    benchmark::DoNotOptimize(model.Rows().data());
  }
}
BENCHMARK(BM_CoresViewRefresh384)->Unit(benchmark::kMillisecond);

}  // namespace
