// One reading: the CPU lists every time, the figures that move every time, the rest when the
// machine may have been set up anew.
#include "now/now_reading.h"

#include <time.h>

#include <algorithm>

#include "now/cpu_clock_files.h"
#include "now/cpu_sensors.h"
#include "now/package_energy.h"

namespace {

std::chrono::nanoseconds Monotonic() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

CoreKind KindOf(const NowCoreKinds& kinds, const KernelCpu& cpu) {
  auto found = std::lower_bound(kinds.begin(), kinds.end(), cpu.number,
                                [](const auto& entry, uint32_t n) { return entry.first < n; });
  if (found != kinds.end() && found->first == cpu.number) return found->second;
  switch (cpu.kind) {
    case KernelCoreKind::kCore: return CoreKind::kPerformance;
    case KernelCoreKind::kAtom: return CoreKind::kEfficient;
    case KernelCoreKind::kUnknown: break;
  }
  return CoreKind::kGeneral;
}

void MarkOffline(NowCpu& cpu) {
  const NowGap offline{NowGapReason::kOffline, "/sys/devices/system/cpu/online", 0};
  for (NowValue<uint32_t>* value :
       {&cpu.khz, &cpu.min_khz, &cpu.max_khz, &cpu.base_khz, &cpu.amd_pstate_max_khz,
        &cpu.amd_pstate_lowest_nonlinear_khz, &cpu.amd_pstate_prefcore_ranking,
        &cpu.cppc_highest_perf, &cpu.cppc_nominal_perf})
    *value = NowValue<uint32_t>::Missing(offline);
  cpu.driver = NowValue<std::string>::Missing(offline);
  cpu.governor = NowValue<std::string>::Missing(offline);
  cpu.ticks = NowValue<CpuTicks>::Missing(offline);
}

std::vector<NowCpu> ScanCpus(const KernelFiles& files, const KernelTreeRoots& roots,
                             KernelCpuTree tree, const NowCoreKinds& kinds) {
  std::vector<NowCpu> cpus;
  cpus.reserve(tree.cpus.size());
  for (KernelCpu& kernel : tree.cpus) {
    NowCpu cpu;
    cpu.cpu = kernel.number;
    cpu.online = kernel.online;
    cpu.kind = KindOf(kinds, kernel);
    if (!cpu.online) {
      MarkOffline(cpu);
      cpus.push_back(std::move(cpu));
      continue;
    }
    ReadKernelCpuTopology(roots, kernel);
    cpu.package = kernel.package;
    cpu.die = kernel.die;
    cpu.core = kernel.core;
    NowValue<int64_t> l3 = files.Integer("/sys/devices/system/cpu/cpu" +
                                         std::to_string(cpu.cpu) + "/cache/index3/id");
    if (l3 && *l3 >= 0 && *l3 <= INT32_MAX) cpu.l3 = static_cast<int>(*l3);
    ReadCpuClockLimits(files, cpu);
    cpus.push_back(std::move(cpu));
  }
  return cpus;
}

void PlaceOnCcds(NowReading& reading) {
  for (int package : reading.Packages()) {
    std::vector<int> l3s;
    for (const NowCpu& cpu : reading.cpus) {
      if (cpu.package == package && cpu.l3) l3s.push_back(*cpu.l3);
    }
    std::sort(l3s.begin(), l3s.end());
    l3s.erase(std::unique(l3s.begin(), l3s.end()), l3s.end());
    std::vector<int> ccds;
    for (const NowTemperature& sensor : reading.temperatures) {
      if (sensor.kind == NowSensorKind::kCcd && sensor.package == package) ccds.push_back(*sensor.ccd);
    }
    std::sort(ccds.begin(), ccds.end());
    const bool one_each = !ccds.empty() && ccds.size() == l3s.size();
    for (NowCpu& cpu : reading.cpus) {
      if (cpu.package != package) continue;
      cpu.ccd.reset();
      if (!one_each || !cpu.l3) continue;
      const auto at = std::lower_bound(l3s.begin(), l3s.end(), *cpu.l3) - l3s.begin();
      cpu.ccd = ccds[static_cast<size_t>(at)];
    }
  }
}

bool SameCpus(const std::vector<NowCpu>& cpus, const KernelCpuTree& tree) {
  if (cpus.size() != tree.cpus.size()) return false;
  for (size_t i = 0; i < cpus.size(); ++i) {
    if (cpus[i].cpu != tree.cpus[i].number || cpus[i].online != tree.cpus[i].online) return false;
  }
  return true;
}

void ReadTicks(const KernelFiles& files, std::vector<NowCpu>& cpus) {
  // A line of about 100 bytes per CPU.
  const NowValue<std::string> text = files.Text("/proc/stat", 4 * 1024 * 1024);
  std::vector<CpuTicks> ticks;
  if (text) ticks = ParseProcStat(*text.figure);
  std::sort(ticks.begin(), ticks.end(),
            [](const CpuTicks& a, const CpuTicks& b) { return a.cpu < b.cpu; });
  for (NowCpu& cpu : cpus) {
    if (!cpu.online) continue;
    auto found = std::lower_bound(ticks.begin(), ticks.end(), cpu.cpu,
                                  [](const CpuTicks& t, uint32_t n) { return t.cpu < n; });
    if (found != ticks.end() && found->cpu == cpu.cpu) {
      cpu.ticks = NowValue<CpuTicks>::Of(*found, "/proc/stat");
    } else {
      cpu.ticks = NowValue<CpuTicks>::Missing(
          text ? NowGap{NowGapReason::kNotReported, "/proc/stat", 0} : text.gap);
    }
  }
}

}  // namespace

const NowCpu* NowReading::Find(uint32_t cpu) const {
  auto found = std::lower_bound(cpus.begin(), cpus.end(), cpu,
                                [](const NowCpu& c, uint32_t n) { return c.cpu < n; });
  return found != cpus.end() && found->cpu == cpu ? &*found : nullptr;
}

std::vector<int> NowReading::Packages() const {
  std::vector<int> packages;
  for (const NowCpu& cpu : cpus) {
    if (cpu.package) packages.push_back(*cpu.package);
  }
  std::sort(packages.begin(), packages.end());
  packages.erase(std::unique(packages.begin(), packages.end()), packages.end());
  return packages;
}

const NowTemperature* TemperatureOf(const NowReading& reading, const NowCpu& cpu) {
  if (!cpu.package) return nullptr;
  const NowTemperature* package = nullptr;
  const NowTemperature* ccd = nullptr;
  for (const NowTemperature& sensor : reading.temperatures) {
    if (sensor.package != cpu.package) continue;
    if (sensor.kind == NowSensorKind::kCore && sensor.core == cpu.core) return &sensor;
    if (sensor.kind == NowSensorKind::kCcd && cpu.ccd && sensor.ccd == cpu.ccd) ccd = &sensor;
    const bool for_package = sensor.kind == NowSensorKind::kPackage ||
                             sensor.kind == NowSensorKind::kDie ||
                             sensor.kind == NowSensorKind::kControl;
    // Tdie is the die's own; Tctl may carry an offset for the fans.
    if (for_package && (package == nullptr || package->kind == NowSensorKind::kControl))
      package = &sensor;
  }
  return ccd != nullptr ? ccd : package;
}

NowCoreKinds CoreKindsOf(const Machine& machine) {
  NowCoreKinds kinds;
  for (size_t i = 0; i < machine.cpus.size() && i < machine.numbers.size(); ++i)
    kinds.emplace_back(machine.numbers[i], CoreKindOf(machine.cpus[i]));
  std::sort(kinds.begin(), kinds.end());
  return kinds;
}

NowReader::NowReader(std::string root, NowCoreKinds kinds, NowReaderOptions options)
    : root_(std::move(root)),
      kinds_(std::move(kinds)),
      options_(options),
      files_(std::make_unique<KernelFiles>(root_)) {
  std::sort(kinds_.begin(), kinds_.end());
}

NowReader::~NowReader() = default;
NowReader::NowReader(NowReader&&) noexcept = default;
NowReader& NowReader::operator=(NowReader&&) noexcept = default;

NowReading NowReader::Read() {
  const KernelFiles& files = *files_;
  const KernelTreeRoots roots{files.Path("/sys/devices/system/cpu"), files.Path("/sys/devices")};
  NowReading reading;
  reading.taken = Monotonic();
  KernelCpuTree tree = ReadKernelCpuLists(roots);
  const bool scan_cpus = !last_ || reading.taken - last_scan_ >= options_.rescan ||
                         !SameCpus(last_->cpus, tree);
  bool scan = scan_cpus;
  // A CPU gone or back, or a driver reloaded, may leave a kept file speaking for nothing.
  if (scan) files.CloseKeptFiles();
  if (scan) {
    reading.cpus = ScanCpus(files, roots, std::move(tree), kinds_);
  } else {
    reading = *last_;
    reading.taken = Monotonic();
  }
  ReadCpuClocks(files, reading.cpus);
  ReadTicks(files, reading.cpus);
  if (!scan && !RereadCpuSensors(files, reading.temperatures)) {
    scan = true;
    files.CloseKeptFiles();
  }
  if (scan) {
    NowSensors sensors = ReadCpuSensors(files);
    reading.temperatures = std::move(sensors.temperatures);
    reading.temperatures_gap = std::move(sensors.gap);
    NowEnergyZones energy = ReadPackageEnergy(files);
    reading.energy = std::move(energy.zones);
    reading.energy_gap = std::move(energy.gap);
  } else {
    RereadPackageEnergy(files, reading.energy);
  }
  if (scan) PlaceOnCcds(reading);
  if (scan_cpus) last_scan_ = reading.taken;
  last_ = reading;
  return reading;
}
